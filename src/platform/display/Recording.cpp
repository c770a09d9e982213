#include "platform/display/Recording.h"

#include "platform/display/Texture.h"

namespace platform {

void Recording::paint(const Patch& patch, const Placement& placement) {
    _strokes.push_back({patch, placement, patch.texture ? patch.texture->shared_from_this() : nullptr});
}

void Recording::replay(Painter& painter, const Placement& placement) const {
    for (const Stroke& stroke : _strokes) {
        painter.paint(stroke.patch, placement.nested(stroke.placement.matrix, stroke.placement.alpha));
    }
}

}  // namespace platform
