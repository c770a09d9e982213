/// On which side of its tile the context menu's box fits, and where it then stands.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Shapes.h"
#include "vostrane/Namespace.h"

namespace vostrane {

struct MenuSides {
    enum class Horizontal { Left, Center, Right };
    enum class Vertical { Top, Center, Bottom };

    Horizontal horizontal = Horizontal::Center;
    Vertical vertical = Vertical::Top;

    bool operator==(const MenuSides&) const = default;
};

/// In the order of a factory tile's anchors.
enum class FactoryPosition { Above, Right, Below, Left };
using FactoryAnchors = std::array<Point, 4>;

struct MenuPose {
    /// The middle of the box's bottom edge, from the anchor.
    Point box;

    /// Clockwise, in degrees; at 0 the arrow points down.
    double arrowAngle = 0;
};

/// What the player can see of the map.
struct MenuView {
    Rect screen;

    /// The parts of the interface that lie over the map.
    std::vector<Rect> covered;
};

/// The rules for a box of one size.
struct MenuPlacement {
    /// Between the anchor and the box.
    static constexpr double OFFSET = 68;

    MenuSides sidesFor(Point anchor, const Rect& area) const;
    FactoryPosition positionFor(const FactoryAnchors& anchors, const Rect& area) const;

    /// `usual`, unless the interface would cover the box there: then the place that hides the least of it.
    MenuSides uncovered(MenuSides usual, Point anchor, const MenuView& view) const;
    FactoryPosition uncovered(FactoryPosition usual, const FactoryAnchors& anchors, const MenuView& view) const;

    Rect boxAt(Point anchor, const MenuPose& pose) const;
    MenuPose pose(MenuSides sides) const;
    MenuPose pose(FactoryPosition position) const;

    double width = 0;
    double height = 0;
};

}  // namespace vostrane
