/// Shows the native display list above the GPU one, through a texture that is redrawn only when the list changes.
#pragma once

#include <cstdint>

#include "platform/display/Texture.h"

namespace platform {

class Painter;

namespace native {
class Stage;
}

class NativeOverlay {
public:
    void render(Painter& painter);

    /// The native list has changed since it was last drawn.
    bool isOutOfDate() const;

private:
    void redraw(const native::Stage& stage);

    Rect _area;
    TexturePtr _texture;
    std::uint64_t _drawnRevision = 0;
};

}  // namespace platform
