/*
 * Works out where a menu box goes round its anchor, as plain geometry without display objects.
 * `sidesFor` and `positionFor` choose a usual place from the screen alone, and `uncovered`
 * replaces it if the interface lies over the box there. `pose` turns a place into the box's offset
 * and the arrow's angle, and `boxAt` turns that offset into the rectangle used for the overlap
 * tests. Here y grows downwards, and a box's origin is the middle of its bottom edge.
 */
#include "vostrane/gui/menu/MenuPlacement.h"

#include <algorithm>
#include <cmath>

namespace vostrane {
namespace {

using Horizontal = MenuSides::Horizontal;
using Vertical = MenuSides::Vertical;

/// A factory's box stands this much right of where a sub-field's would.
constexpr double FACTORY_SHIFT = 12;

/// The arrow's turn for a box on the right; on the left it is mirrored.
constexpr double ANGLE_ABOVE_CORNER = 45;
constexpr double ANGLE_BESIDE = 90;
constexpr double ANGLE_BELOW_CORNER = 135;
constexpr double ANGLE_BELOW = 180;

MenuSides sidesOf(FactoryPosition position) {
    switch (position) {
        case FactoryPosition::Right: return {Horizontal::Right, Vertical::Center};
        case FactoryPosition::Below: return {Horizontal::Center, Vertical::Bottom};
        case FactoryPosition::Left: return {Horizontal::Left, Vertical::Center};
        case FactoryPosition::Above: break;
    }
    return {Horizontal::Center, Vertical::Top};
}

double overlap(const Rect& one, const Rect& other) {
    const Rect common = one.intersection(other);
    return common.isEmpty() ? 0 : common.width * common.height;
}

/// Of places that are equally good, the first wins.
template <class Place>
Place leastHidden(Place usual, std::initializer_list<Place> places, const MenuView& view, auto boxOf) {
    const auto covers = [box = boxOf(usual)](const Rect& part) { return part.intersects(box); };
    // The usual place is kept if nothing covers it, without weighing the others.
    if (std::ranges::none_of(view.covered, covers)) return usual;
    return std::ranges::min(places, {}, [&](Place place) {
        const Rect box = boxOf(place);
        // Counts the area off the screen plus the area under each covering part. A box of 100 by
        // 80 with 20 of its width off the screen starts at 8000 - 6400 = 1600; a part that hides
        // 10 by 80 more makes it 2400.
        double hidden = box.width * box.height - overlap(box, view.screen);
        for (const Rect& part : view.covered) hidden += overlap(box, part);
        // Rounding lets places that differ by a tiny fraction tie, so the order of the list
        // decides between them.
        return std::round(hidden);
    });
}

}  // namespace

MenuSides MenuPlacement::sidesFor(Point anchor, const Rect& area) const {
    MenuSides sides;
    // With a width of 200 and the area's left edge at 0, an anchor at x = 60 would put a centred
    // box at -40, so the box goes to the right.
    if (anchor.x - width / 2 < area.left()) {
        sides = {Horizontal::Right, Vertical::Center};
    } else if (anchor.x + width / 2 > area.right()) {
        sides = {Horizontal::Left, Vertical::Center};
    }

    const bool fitsRight = anchor.x + OFFSET + width <= area.right();
    const MenuSides beside{fitsRight ? Horizontal::Right : Horizontal::Left, Vertical::Center};
    if (anchor.y - OFFSET - height < area.top()) {
        // Without room above, the box goes beside the anchor if it fits there at half height, and
        // below it otherwise. With the top at 0 and a height of 100, an anchor at y = 60 leaves 10
        // to spare; at y = 40 the box would start at -10 and goes below.
        return anchor.y - height / 2 < area.top() ? MenuSides{sides.horizontal, Vertical::Bottom} : beside;
    }
    if (anchor.y + OFFSET + height > area.bottom()) {
        return anchor.y + height / 2 > area.bottom() ? MenuSides{sides.horizontal, Vertical::Top} : beside;
    }
    return sides;
}

// Tries above, then beside, then below, and falls back to above when none of them fits.
FactoryPosition MenuPlacement::positionFor(const FactoryAnchors& anchors, const Rect& area) const {
    const auto& [above, right, below, left] = anchors;
    if (above.y - OFFSET - height > area.top()) return FactoryPosition::Above;

    if (right.y - height / 2 > area.top() && right.y + height / 2 < area.bottom()) {
        const bool fitsLeft = left.x - OFFSET - width >= area.left();
        const bool fitsRight = right.x + OFFSET + width <= area.right();
        // Left is taken only if it alone fits; right wins if both sides fit or neither does.
        return fitsLeft && !fitsRight ? FactoryPosition::Left : FactoryPosition::Right;
    }
    return below.y + OFFSET + height < area.bottom() ? FactoryPosition::Below : FactoryPosition::Above;
}

MenuSides MenuPlacement::uncovered(MenuSides usual, Point anchor, const MenuView& view) const {
    return leastHidden(usual,
                       {{Horizontal::Center, Vertical::Top},
                        {Horizontal::Right, Vertical::Center},
                        {Horizontal::Left, Vertical::Center},
                        {Horizontal::Center, Vertical::Bottom},
                        {Horizontal::Right, Vertical::Top},
                        {Horizontal::Left, Vertical::Top},
                        {Horizontal::Right, Vertical::Bottom},
                        {Horizontal::Left, Vertical::Bottom}},
                       view, [&](MenuSides sides) { return boxAt(anchor, pose(sides)); });
}

FactoryPosition MenuPlacement::uncovered(FactoryPosition usual, const FactoryAnchors& anchors,
                                         const MenuView& view) const {
    using enum FactoryPosition;
    return leastHidden(usual, {Above, Right, Left, Below}, view, [&](FactoryPosition position) {
        return boxAt(anchors.at(static_cast<std::size_t>(position)), pose(position));
    });
}

Rect MenuPlacement::boxAt(Point anchor, const MenuPose& pose) const {
    const Point foot = anchor + pose.box;
    // A foot at (300, 250) with a box of 200 by 100 gives a rectangle whose top left corner is
    // (200, 150).
    return {foot.x - width / 2, foot.y - height, width, height};
}

MenuPose MenuPlacement::pose(MenuSides sides) const {
    const bool isAbove = sides.vertical == Vertical::Top;
    if (sides.horizontal == Horizontal::Center) {
        // A box below needs its own height added to the offset, because its origin is its bottom
        // edge.
        return isAbove ? MenuPose{{0, -OFFSET}, 0} : MenuPose{{0, OFFSET + height}, ANGLE_BELOW};
    }

    const double side = sides.horizontal == Horizontal::Right ? 1 : -1;
    // Half the height brings the middle of the box level with the anchor.
    if (sides.vertical == Vertical::Center) return {{side * (OFFSET + width / 2), height / 2}, side * ANGLE_BESIDE};

    // At a corner the gap is split off in both directions, half of `OFFSET` each.
    const double gap = OFFSET / 2;
    const double x = side * (gap + width / 2);
    return isAbove ? MenuPose{{x, -gap}, side * ANGLE_ABOVE_CORNER}
                   : MenuPose{{x, gap + height}, side * ANGLE_BELOW_CORNER};
}

MenuPose MenuPlacement::pose(FactoryPosition position) const {
    MenuPose shifted = pose(sidesOf(position));
    // Only the box shifts, not the arrow's angle. As `uncovered` also uses this pose, its overlap
    // test includes the shift.
    shifted.box.x += FACTORY_SHIFT;
    return shifted;
}

}  // namespace vostrane
