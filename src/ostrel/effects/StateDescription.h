/// What is known of a state without an object of it.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace ostrel {

struct StateDescription {
    /// The qualified name of the state's class.
    std::string myclass;
    int index = 0;
    /// a, b, c, d, tx and ty, joined by "|".
    std::optional<std::string> transform_matrix{};
    /// The red, green, blue and alpha multipliers, then the four offsets, joined by "|".
    std::optional<std::string> transform_colorTransform{};
};

/// By state name.
using StateDescriptions = std::map<std::string, StateDescription, std::less<>>;

/// By the container's qualified class name, "package::Name".
using StateDescriptionList = std::map<std::string, StateDescriptions, std::less<>>;

}  // namespace ostrel
