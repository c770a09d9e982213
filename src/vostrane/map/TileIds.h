/// What the text of a tile id tells: "dalleRoad_terre_0101" is a straight piece of dirt road.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace vostrane::tile_id {

inline bool containsAny(std::string_view id, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [id](std::string_view part) { return id.find(part) != std::string_view::npos; });
}

inline bool contains(std::string_view id, std::string_view part) {
    return containsAny(id, {part});
}

// A road piece's code has one digit for each side on which it may open: NE, SE, SW, NW.

inline bool isStraight(std::string_view id) {
    return containsAny(id, {"0101", "1010"});
}

inline bool isCarrefour(std::string_view id) {
    return containsAny(id, {"1111", "0111", "1011", "1101", "1110", "1000", "0100", "0010", "0001"});
}

inline bool isRoadEnd(std::string_view id) {
    return contains(id, "end");
}

inline bool isDirtRoad(std::string_view id) {
    return contains(id, "terre");
}

inline bool isGrowing(std::string_view id) {
    return contains(id, "pousse");
}

/// A sub-field on which a step other than growth is being worked.
inline bool isBeingWorked(std::string_view id) {
    return !isGrowing(id) && contains(id, "1");
}

}  // namespace vostrane::tile_id
