/*
 * Passes patches on to another painter and compares each with the placed bounds of the sprite
 * entered last. The walk brackets a sprite's patches with `enter` and `leave`, which keep a stack,
 * and `paint` looks at its top entry alone. The first mismatch is kept as a text and ends the
 * comparing, not the painting. The stack is shared by a thread, and constructing a check clears
 * it, so a thread can use one check at a time.
 */
#include "platform/display/PaintCheck.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/display/Sprite.h"

namespace platform {
namespace {

/// A picture snapped to whole pixels (`Image::setSnapsToPixels`) moves by up to half a pixel, which the margin round
/// the picture that the walk keeps takes in; beyond that, room for the rounding of the two ways of placing a box.
constexpr double SLACK = 0.5 + 1e-3;

bool isFinite(const Rect& box) {
    return std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.width) && std::isfinite(box.height);
}

bool liesWithin(const Rect& inner, const Rect& outer) {
    return inner.left() >= outer.left() - SLACK && inner.right() <= outer.right() + SLACK &&
           inner.top() >= outer.top() - SLACK && inner.bottom() <= outer.bottom() + SLACK;
}

std::string describe(const Rect& box) {
    return fmt::format("({}, {}) to ({}, {})", box.left(), box.top(), box.right(), box.bottom());
}

}  // namespace

std::string describe(const PaintBounds& bounds) {
    if (bounds.isEmpty()) return "nothing";
    if (bounds.isBoundless()) return "boundless";
    return describe(bounds.box());
}

std::vector<PaintCheck::Entered>& PaintCheck::entered() {
    thread_local std::vector<Entered> sprites;
    sprites.clear();
    return sprites;
}

PaintCheck::PaintCheck(Painter& painter) : _painter(painter), _sprites(entered()) {
    setReach(painter.reach());
}

void PaintCheck::paint(const Patch& patch, const Placement& placement) {
    if (!isDiscarding()) _painter.paint(patch, placement);
    // No box means boundless: there is nothing to compare with.
    if (_fault || _sprites.empty() || !_sprites.back().box) return;
    const Entered& entered = _sprites.back();
    const Rect placed = placement.matrix.transformBounds(patch.area);
    // With empty bounds any patch with finite corners is a fault, even one of no size.
    if (!isFinite(placed) || (!entered.bounds.isEmpty() && liesWithin(placed, *entered.box))) return;
    _fault = fmt::format("{} \"{}\" paints {} beyond its paint bounds, {}{}: the class paints more than it measures",
                         qualifiedClassName(typeid(*entered.sprite)), entered.sprite->name(), describe(placed),
                         entered.bounds.isEmpty() ? "" : "placed at ",
                         entered.bounds.isEmpty() ? "nothing" : describe(*entered.box));
}

void PaintCheck::enter(const Sprite& sprite, const PaintBounds& bounds, const Matrix& matrix, bool passedOver) {
    std::optional<Rect> box;
    if (bounds.isEmpty()) {
        // A box must be set here, since none would switch the check off as for boundless bounds.
        box = Rect{};
    } else if (!bounds.isBoundless()) {
        box = matrix.transformBounds(bounds.box());
    }
    // Discarding is handed down to inner sprites, so the top entry alone can answer
    // `isDiscarding`.
    _sprites.push_back({&sprite, bounds, box, passedOver || isDiscarding()});
}

}  // namespace platform
