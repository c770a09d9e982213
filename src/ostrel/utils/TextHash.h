/// A hash of texts that also takes views, so that an unordered map of strings is searched without making one.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "ostrel/Namespace.h"

namespace ostrel {

/// Use with `std::equal_to<>`.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace ostrel
