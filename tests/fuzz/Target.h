/// The doors through which outside bytes come in. FuzzTest gives each a short run, scripts/fuzz a long one.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Value.h"
#include "vostrane/model/DataCheck.h"

namespace fuzz {

struct Target {
    const char* name;

    /// Sound inputs to start from.
    std::vector<std::string> (*seeds)();

    /// Answers whether the input was accepted. Whatever escapes from it is a fault found.
    bool (*run)(const std::string& input);
};

Target amfTarget();
Target dataTarget();
Target gatewayTarget();
Target initTarget();

/// A real answer of "Init", from a player in mid-mission, with gifts and a past.
const platform::Value& realAnswer();

/// Logs in with the answer and plays a day on, or hands the Error that refused the answer to `onRefusal`.
bool startWith(const platform::Value& answer, const vostrane::PackageNames& package,
               const std::function<void(const platform::Error&)>& onRefusal);

/// Throws something that no handler of the game's own errors catches.
inline void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::logic_error(otherwise);
}

}  // namespace fuzz
