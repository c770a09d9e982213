/// The doors through which outside bytes come in. FuzzTest gives each a short run, scripts/fuzz a long one.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Value.h"
#include "support/FakeWeb.h"
#include "vostrane/meta/MetaHost.h"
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

/// The calls of player 1001, on the shipped data, that bring it to the middle of a mission with gifts and a past.
const std::string& playersPast();

/// A real answer of "Init", from the player at the end of that past.
const platform::Value& realAnswer();

/// What the preload leaves behind for the session, in the current world: answers the web, which routes nothing yet.
std::shared_ptr<support::FakeWeb> prepareClient(const std::shared_ptr<platform::ManualClock>& clock,
                                                std::shared_ptr<vostrane::MetaHost> metaHost);

/// Checks the answer of "Init" and starts the player's session on it. Throws the Error that refuses it.
void logIn(const platform::Value& answer, const vostrane::PackageNames& package);

/// Logs in with the answer and plays a day on, or hands the Error that refused the answer to `onRefusal`.
bool startWith(const platform::Value& answer, const vostrane::PackageNames& package,
               const std::function<void(const platform::Error&)>& onRefusal);

/// Throws something that no handler of the game's own errors catches.
inline void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::logic_error(otherwise);
}

}  // namespace fuzz
