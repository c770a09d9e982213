#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A rectangle or a transform with a part that is not a finite number may lose it in the minimum of the corners.
bool isFinite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

bool isFinite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

}  // namespace

void PaintBounds::add(const Rect& area, const Matrix& matrix) {
    if (_kind == Kind::Boundless) return;
    const Rect placed = matrix.transformBounds(area);
    if (!isFinite(area) || !isFinite(matrix) || !isFinite(placed)) {
        makeBoundless();
        return;
    }
    const double left = std::min(placed.left(), placed.right());
    const double right = std::max(placed.left(), placed.right());
    const double top = std::min(placed.top(), placed.bottom());
    const double bottom = std::max(placed.top(), placed.bottom());
    if (_kind == Kind::Empty) {
        _kind = Kind::Box;
        _left = left;
        _top = top;
        _right = right;
        _bottom = bottom;
    } else {
        _left = std::min(_left, left);
        _top = std::min(_top, top);
        _right = std::max(_right, right);
        _bottom = std::max(_bottom, bottom);
    }
}

void PaintBounds::add(const PaintBounds& inner, const Matrix& matrix) {
    if (inner._kind == Kind::Boundless) {
        makeBoundless();
    } else if (inner._kind == Kind::Box) {
        add(inner.box(), matrix);
    }
}

}  // namespace platform
