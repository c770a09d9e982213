/// Every popup of the game, and a way to open each during a mission.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct PopUpVisit {
    std::string popup;
    std::function<void()> open;
    /// Tells two visits to one popup apart.
    std::string variant;
    /// The popup before it must still be there.
    bool followsOn = false;
};

/// For a player who has yet to answer the quiz.
std::vector<PopUpVisit> popUpTour();

}  // namespace bench
