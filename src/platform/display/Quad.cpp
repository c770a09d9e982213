/*
 * Paints one untextured patch, its box, and drops whatever a colour holds above its low 24 bits.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace platform {

Quad::Quad(double width, double height, std::uint32_t color) : _box(Rect{0, 0, width, height}), _color(color & WHITE) {}

Rect Quad::extent(const Matrix& transform) const {
    return transform.transformBounds(*_box);
}

void Quad::render(Painter& painter, const Placement& placement) {
    painter.paint({*_box, *_color}, placement);
}

}  // namespace platform
