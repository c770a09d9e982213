/// The doors through which outside bytes come in. FuzzTest gives each a short run, scripts/fuzz a long one.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace fuzz {

struct Target {
    const char* name;

    /// Sound inputs to start from.
    std::vector<std::string> (*seeds)();

    /// Answers whether the input was accepted. Whatever escapes from it is a fault found.
    bool (*run)(const std::string& input);
};

Target amfTarget();
Target gatewayTarget();
Target initTarget();

/// Throws something that no handler of the game's own errors catches.
inline void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::logic_error(otherwise);
}

}  // namespace fuzz
