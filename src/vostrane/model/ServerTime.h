/// The unit of time of every rule: whole seconds of the server's clock, since the Unix epoch.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "vostrane/Namespace.h"

namespace vostrane {

/// 0 stands for "never" in the records.
using ServerTime = std::int32_t;

/// Times and counters come from outside, so their sums stop at the ends of the range instead of overflowing.
constexpr std::int32_t saturate(std::int64_t number) {
    using Range = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, Range::min(), Range::max()));
}

constexpr std::int32_t sum(std::int64_t a, std::int64_t b) {
    return saturate(a + b);
}

constexpr std::int32_t difference(std::int64_t a, std::int64_t b) {
    return saturate(a - b);
}

}  // namespace vostrane
