/*
 * Gathers patch areas into one box of floats that never comes out smaller than the patches. Each
 * area is placed, checked for range, rounded outward and united with the box so far. Whatever
 * cannot be held as finite floats turns the bounds boundless, and they stay so.
 */
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// The nearest float may lie above the value: 0.1 becomes about 0.1000000015, so the next float
// below is taken.
float roundedDown(double value) {
    const auto rounded = static_cast<float>(value);
    return rounded > value ? std::nextafter(rounded, -std::numeric_limits<float>::infinity()) : rounded;
}

float roundedUp(double value) {
    const auto rounded = static_cast<float>(value);
    return rounded < value ? std::nextafter(rounded, std::numeric_limits<float>::infinity()) : rounded;
}

}  // namespace

void PaintBounds::add(const Rect& area, const Matrix& matrix) {
    if (_kind == Kind::Boundless) return;
    const Rect placed = matrix.transformBounds(area);
    constexpr double LARGEST = std::numeric_limits<float>::max();
    // Written as negated comparisons so that a NaN fails them too. The range is tested before the
    // casts to float, which are undefined for values beyond it.
    if (!isFinite(area) || !isFinite(matrix) || !(std::abs(placed.left()) < LARGEST) ||
        !(std::abs(placed.right()) < LARGEST) || !(std::abs(placed.top()) < LARGEST) ||
        !(std::abs(placed.bottom()) < LARGEST)) {
        makeBoundless();
        return;
    }
    // A negative width or a mirroring can swap the sides.
    const float left = roundedDown(std::min(placed.left(), placed.right()));
    const float right = roundedUp(std::max(placed.left(), placed.right()));
    const float top = roundedDown(std::min(placed.top(), placed.bottom()));
    const float bottom = roundedUp(std::max(placed.top(), placed.bottom()));
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) {
        makeBoundless();
    } else if (_kind == Kind::Empty) {
        // The first area replaces the zeros; united with them, a box from 10 to 20 would reach
        // from 0.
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
