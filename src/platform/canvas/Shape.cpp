/*
 * Keeps a list of vector figures and walks it in insertion order for bounds, hits and painting, so
 * a later figure is painted over an earlier one. Both add and clear end in invalidate(), as the
 * picture may have changed.
 */
#include "platform/canvas/Shape.h"

#include <algorithm>

namespace platform::native {

void Shape::add(Figure figure) {
    _figures.push_back(std::move(figure));
    invalidate();
}

void Shape::clear() {
    _figures.clear();
    invalidate();
}

Node* Shape::hitTest(Point point) {
    const auto isHit = [point](const Figure& figure) { return figure.contains(point); };
    return Node::hitTest(point) && std::ranges::any_of(_figures, isHit) ? this : nullptr;
}

Rect Shape::contentBounds() const {
    Rect box;
    for (const Figure& figure : _figures) box = box.united(figure.bounds());
    return box;
}

void Shape::paint(Bitmap& target, const Matrix& transform, DrawQuality quality) const {
    for (const Figure& figure : _figures) figure.paint(target, transform, quality);
}

}  // namespace platform::native
