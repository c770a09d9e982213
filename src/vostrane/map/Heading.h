/// The four ways a vehicle can face, along the axes of the diagonal coordinates (a, b).
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Shapes.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// On screen, Up is north-west (towards smaller b), Right north-east (towards larger a).
enum class Heading { Up, Down, Left, Right };

/// The suffix of the pictures that face this way: "_up".
std::string_view labelOf(Heading heading);

/// One cell ahead.
Point stepOf(Heading heading);

/// From the middle of the road to the lane of those who drive this way.
Point laneOf(Heading heading);

/// None between a cell and itself. A difference in a counts first.
std::optional<Heading> headingBetween(Point from, Point to);

}  // namespace vostrane
