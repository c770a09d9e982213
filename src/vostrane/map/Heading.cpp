/*
 * Looks up a heading's suffix, step and lane in one shared table, and works the other way from two
 * cells to a heading.
 */
#include "vostrane/map/Heading.h"

#include <array>

namespace vostrane {
namespace {

struct Way {
    std::string_view label;
    Point step;
    Point lane;
};

// The rows follow the order of the enumerators, because wayOf casts the heading to an index.
constexpr std::array<Way, 4> WAYS{{
    {"_up", {0, -1}, {0.25, 0}},
    {"_down", {0, 1}, {-0.1, 0}},
    {"_left", {-1, 0}, {0, -0.25}},
    {"_right", {1, 0}, {0, 0.1}},
}};

const Way& wayOf(Heading heading) {
    return WAYS.at(static_cast<std::size_t>(heading));
}

}  // namespace

std::string_view labelOf(Heading heading) {
    return wayOf(heading).label;
}

Point stepOf(Heading heading) {
    return wayOf(heading).step;
}

Point laneOf(Heading heading) {
    return wayOf(heading).lane;
}

std::optional<Heading> headingBetween(Point from, Point to) {
    // From (2, 5) to (4, 1) is Right, though b differs by more.
    if (to.x != from.x) return to.x > from.x ? Heading::Right : Heading::Left;
    if (to.y != from.y) return to.y > from.y ? Heading::Down : Heading::Up;
    return std::nullopt;
}

}  // namespace vostrane
