/*
 * Reads a marker's text into plain data, then sets up a display object from it. Reading turns an
 * Error into a stored problem, and init() throws it later. The hit box is kept in the marker's own
 * coordinates, and measuring, hit testing and painting all go through it and then, or before,
 * through the children.
 */
#include "ostrel/assets/TemplateInstance.h"

#include <cmath>

#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/Painter.h"

namespace ostrel {
namespace {

constexpr std::uint32_t HIT_BOX_COLOR = 0xFF0000;

/// What the `string` children of a marker's `dict` hold.
enum MarkerField : std::size_t { NAME, POSITION, HIT_BOX, MATRIX };

template <std::size_t Count>
std::array<double, Count> readNumbers(const Xml& element) {
    const auto pieces = split(element.text(), "_");
    std::array<double, Count> numbers{};
    for (std::size_t index = 0; index < Count; ++index) {
        // A missing piece becomes NaN and so fails like a malformed one, while pieces past Count
        // are ignored: "12_-5" read as two numbers gives 12 and -5.
        numbers[index] = index < pieces.size() ? parseFloat(pieces[index]) : NOT_A_NUMBER;
        if (!std::isfinite(numbers[index])) {
            throw Error("{}: \"{}\" is not {} numbers joined by \"_\"", element.where(), element.text(), Count);
        }
    }
    return numbers;
}

}  // namespace

TemplateMarker TemplateMarker::read(const Xml& dict) {
    TemplateMarker marker;
    try {
        const auto fields = dict.children("string");
        if (fields.size() <= HIT_BOX) throw Error("{}: a marker needs a name, a position and a hit box", dict.where());
        marker.name = fields[NAME].text();
        const auto [x, y] = readNumbers<2>(fields[POSITION]);
        marker.position = {x, y};
        if (fields.size() > MATRIX) marker.matrix = readNumbers<4>(fields[MATRIX]);
        marker.hitBox = readNumbers<4>(fields[HIT_BOX]);
    } catch (const Error& error) {
        marker.problem = error.what();
    }
    return marker;
}

void TemplateInstance::init(const TemplateMarker& marker) {
    if (!marker.problem.empty()) throw Error(marker.problem);
    setName(marker.name);

    const auto [x, y] = marker.position;
    setPosition(x, y);
    if (marker.matrix) {
        const auto [a, b, c, d] = *marker.matrix;
        setMatrix({a, b, c, d, x, y});
        // The base class is named because the overrides answer _fileScale, which is only being
        // filled here. A file scale of -2 is kept there, while the object itself is set to -1.
        _fileScale = {DisplayObject::scaleX(), DisplayObject::scaleY()};
        setScaleX(std::copysign(1, _fileScale.x));
        setScaleY(std::copysign(1, _fileScale.y));
    }

    const auto [left, top, width, height] = marker.hitBox;
    // The file gives the corner in the same coordinates as the position, so the inverted matrix
    // brings it into the marker's. With position 100, 50, no matrix and a corner at 90, 40, the
    // box starts at -10, -10. Width and height are taken unchanged.
    const Point corner = matrix().inverted().transform({left, top});
    _hitBox = {corner.x, corner.y, width, height};
    paintChanged();
}

Rect TemplateInstance::extent(const Matrix& transform) const {
    Rect box = Rect{}.united(boxMatrix().then(transform).transformBounds(boxArea()));
    for (const auto& child : children()) box = box.united(child->extent(child->matrix().then(transform)));
    // With nothing to measure, the answer still tells where the marker's origin lies.
    return box.isEmpty() ? transform.transformBounds({}) : box;
}

DisplayObject* TemplateInstance::hitTest(Point point, bool forTouch) {
    // The children lie above the box.
    if (DisplayObject* hit = StaticSprite::hitTest(point, forTouch)) return hit;
    // Only a touch test respects visibility; hitTestGlobal() relies on the other case to find
    // hidden markers.
    if (forTouch && !(visible() && touchable())) return nullptr;
    return Matrix{}.transformBounds(boxArea()).contains(boxMatrix().inverted().transform(point)) ? this : nullptr;
}

void TemplateInstance::measureOwnPaint(PaintBounds& bounds) const {
    bounds.add(boxArea(), boxMatrix());
}

void TemplateInstance::render(Painter& painter, const Placement& placement) {
    painter.paint({boxArea(), HIT_BOX_COLOR}, placement.nested(boxMatrix(), 1));
    StaticSprite::render(painter, placement);
}

DisplayObject* TemplateInstance::hitTestGlobal(Point& point) {
    point = globalToLocal(point);
    return hitTest(point) ? this : nullptr;
}

Rect TemplateInstance::intersectTest(Rect& rect) const {
    // Only the corner is converted; the rectangle keeps its stage width and height.
    const Point corner = globalToLocal({rect.x, rect.y});
    rect.x = corner.x;
    rect.y = corner.y;
    return rect.intersection(_hitBox);
}

}  // namespace ostrel
