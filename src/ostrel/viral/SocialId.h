/// The test that an id from outside must pass before it goes into a query or a graph path.
#pragma once

#include <algorithm>
#include <string_view>

namespace ostrel {

/// Letters, digits and "_" only. Anything else is treated as an id that was not found.
inline bool isSocialId(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
}

}  // namespace ostrel
