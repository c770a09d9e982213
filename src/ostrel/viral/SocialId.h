/// The test that an id from outside must pass before it goes into a query or a graph path.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace ostrel {

/// Letters, digits and "_" only. Anything else is treated as an id that was not found.
inline bool isSocialId(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
}

/// The ids that may be sent, as a list; null for none.
inline platform::Value listOfSocialIds(std::optional<std::vector<std::string>> ids) {
    if (!ids) return {};
    std::erase_if(*ids, [](const std::string& id) { return !isSocialId(id); });
    return platform::Value::listOf(*ids);
}

}  // namespace ostrel
