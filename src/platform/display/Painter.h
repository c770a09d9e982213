/// What display objects draw themselves with: a stream of coloured or textured rectangles.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "platform/core/Shapes.h"

namespace platform {

class PaintKeeper;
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
    /// The placement was rounded to whole pixels, so the patch does not follow a move by a fraction of one.
    bool snapsToPixels = false;
};

/// Receives the patches of a tree, from the bottom one to the top one.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void paint(const Patch& patch, const Placement& placement) = 0;
    /// False when nothing that lies within `area`, once `matrix` has placed it, can take part in the picture: the
    /// patches there may then be passed over. A corner that is not a number counts as reaching. Inline, since the walk
    /// asks it of every sprite.
    bool reaches(const Rect& area, const Matrix& matrix) const {
        if (!_reach) return true;
        bool left = true, right = true, above = true, below = true;
        for (const Point corner : {Point{area.left(), area.top()}, Point{area.right(), area.top()},
                                   Point{area.left(), area.bottom()}, Point{area.right(), area.bottom()}}) {
            const Point at = matrix.transform(corner);
            left = left && at.x < _reach->left();
            right = right && at.x > _reach->right();
            above = above && at.y < _reach->top();
            below = below && at.y > _reach->bottom();
        }
        return !(left || right || above || below);
    }
    /// Where a painter that is handed the same tree frame after frame keeps the order of its nodes; none by default.
    virtual WalkTrail* trail() { return nullptr; }
    /// Where a painter that places and batches patches takes them placed already; none for one that does not, under
    /// which a kept sprite is walked as any other (see `Sprite::setKeepsPaint`).
    virtual PaintKeeper* keeper() { return nullptr; }
    const std::optional<Rect>& reach() const { return _reach; }

protected:
    /// Where patches can take part in the picture, in the coordinates that placements lead to. A painter without it
    /// keeps everything it is given.
    void setReach(const std::optional<Rect>& reach) { _reach = reach; }

private:
    std::optional<Rect> _reach;
};

/// The box round a set of patches, in one object's coordinates, for a painter that may pass over whatever cannot reach
/// its picture. A patch that covers no pixel still counts, since a painter batches it; a corner that is not a finite
/// number makes the bounds boundless, as does whatever cannot be known without drawing.
class PaintBounds {
public:
    /// A patch's area, which `matrix` places in these coordinates.
    void add(const Rect& area, const Matrix& matrix);
    /// Bounds of an inner object, whose coordinates `matrix` takes to these.
    void add(const PaintBounds& inner, const Matrix& matrix);
    void makeBoundless() { _kind = Kind::Boundless; }

    /// Nothing would be painted.
    bool isEmpty() const { return _kind == Kind::Empty; }
    bool isBoundless() const { return _kind == Kind::Boundless; }
    bool operator==(const PaintBounds& other) const = default;
    /// Round every patch; only for bounds that are neither empty nor boundless.
    Rect box() const { return {_left, _top, double{_right} - _left, double{_bottom} - _top}; }
    /// Whether nothing within, once `matrix` has placed it, can take part in the painter's picture.
    bool liesBeyond(const Painter& painter, const Matrix& matrix) const {
        return _kind == Kind::Empty || (_kind == Kind::Box && !painter.reaches(box(), matrix));
    }

private:
    enum class Kind : std::uint8_t { Empty, Box, Boundless };

    /// Rounded outward, since every sprite keeps them.
    float _left = 0;
    float _top = 0;
    float _right = 0;
    float _bottom = 0;
    Kind _kind = Kind::Empty;
};

}  // namespace platform
