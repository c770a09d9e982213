/// What display objects draw themselves with: a stream of coloured or textured rectangles.
#pragma once

#include <cstdint>

#include "platform/core/Shapes.h"

namespace platform {

class Texture;
class WalkTrail;

/// Where and how opaque something ends up, all of its ancestors taken into account.
struct Placement {
    Matrix matrix;
    double alpha = 1;

    /// The placement of a thing that has the given transform and opacity inside this one.
    Placement nested(const Matrix& inner, double innerAlpha) const { return {inner.then(matrix), alpha * innerAlpha}; }
};

/// One rectangle to draw, in its owner's coordinates.
struct Patch {
    Rect area;
    /// 0xRRGGBB, multiplied into the texture.
    std::uint32_t color = 0xFFFFFF;
    /// Stretched over the area; none gives a solid colour.
    const Texture* texture = nullptr;
};

/// Receives the patches of a tree, from the bottom one to the top one.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void paint(const Patch& patch, const Placement& placement) = 0;
    /// False when nothing that lies within `area`, once `matrix` has placed it, can take part in the picture: the
    /// patches there may then be passed over. A painter that keeps everything it is given says true.
    virtual bool reaches(const Rect& /*area*/, const Matrix& /*matrix*/) const { return true; }
    /// Where a painter that is handed the same tree frame after frame keeps the order of its nodes; none by default.
    virtual WalkTrail* trail() { return nullptr; }
};

}  // namespace platform
