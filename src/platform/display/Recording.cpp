#include "platform/display/Recording.h"

#include "platform/display/Texture.h"

namespace platform {
namespace {

/// How many strokes ahead the texture is asked for.
constexpr std::size_t TEXTURE_AHEAD = 4;
/// What a painter reads of a texture lies in its first lines of memory.
constexpr std::size_t TEXTURE_LINES = 3;
constexpr std::size_t LINE = 64;

void prefetchTexture(const Texture* texture) {
    if (!texture) return;
    const auto* start = reinterpret_cast<const char*>(texture);
    for (std::size_t line = 0; line < TEXTURE_LINES; ++line) __builtin_prefetch(start + line * LINE);
}

}  // namespace

void Recording::paint(const Patch& patch, const Placement& placement) {
    _strokes.push_back({patch, placement, patch.texture ? patch.texture->shared_from_this() : nullptr});
    if (_runs.empty() || _runs.back().end % RUN_LENGTH == 0) _runs.push_back({_strokes.size() - 1, {}});
    Run& run = _runs.back();
    ++run.end;
    run.bounds.add(patch.area, placement.matrix);
    _bounds.add(patch.area, placement.matrix);
}

void Recording::replay(Painter& painter, const Placement& placement) const {
    std::size_t first = 0;
    for (const Run& run : _runs) {
        if (!run.bounds.liesBeyond(painter, placement.matrix)) {
            for (std::size_t i = first; i < run.end; ++i) {
                // The strokes lie side by side, but their textures are scattered over the heap.
                if (i + TEXTURE_AHEAD < _strokes.size()) prefetchTexture(_strokes[i + TEXTURE_AHEAD].patch.texture);
                const Stroke& stroke = _strokes[i];
                painter.paint(stroke.patch, placement.nested(stroke.placement.matrix, stroke.placement.alpha));
            }
        }
        first = run.end;
    }
}

}  // namespace platform
