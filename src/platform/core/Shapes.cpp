/*
 * Does the geometry of rectangles and affine transforms by working on edges and corners, then
 * turning the edges back into a position and a size.
 */
#include "platform/core/Shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Convert.h"

namespace platform {
namespace {

// Edges in the wrong order give a negative size, which isEmpty counts as empty.
Rect fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

double Point::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const {
    // Spans 0 to 10 and 20 to 30 give left 20 and right 10, so a width of -10: apart, hence the
    // plain empty Rect.
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (other.isEmpty()) return *this;
    if (isEmpty()) return other;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

// With y growing downwards, a positive angle turns clockwise on the screen.
Matrix Matrix::rotation(double angle) {
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
}

Matrix Matrix::inverted() const {
    const double det = determinant();
    if (det == 0) return {0, 0, 0, 0, NOT_A_NUMBER, NOT_A_NUMBER};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::transformBounds(const Rect& rect) const {
    const Point p = transform({rect.left(), rect.top()});
    const Point q = transform({rect.right(), rect.top()});
    const Point r = transform({rect.left(), rect.bottom()});
    const Point s = transform({rect.right(), rect.bottom()});
    // All four corners count, since a rotation can make any of them the outermost.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, r.y, s.y});
    return fromEdges(left, top, right, bottom);
}

}  // namespace platform
