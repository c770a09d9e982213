/// The yardstick of a frame: the very calls that it made to SDL, to be sent again with nothing worked out.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

namespace bench {

/// The linker routes the program's calls of SDL_RenderGeometryRaw through here, so the renderer needs no hook and
/// the copy has the same triangles in the same batches.
class BareFrame {
public:
    struct Call {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    /// Draws the display list once, and keeps the calls. The copy is good until one of their textures goes.
    BareFrame();

    void draw() const;
    int drawCalls() const { return static_cast<int>(_calls.size()); }

    /// Whether it gives the pixels that the display list gives now.
    bool looksTheSame() const;

private:
    std::vector<Call> _calls;
};

/// The real time that `draw` takes, and the GPU after it.
double millisecondsToFinish(const std::function<void()>& draw);

}  // namespace bench
