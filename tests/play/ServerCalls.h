/// Every call that a player can make the game send, with the touches that lead to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Robot.h"
#include "vostrane/model/Profile.h"

namespace vostrane {

struct ServerCall {
    using Steps = std::function<void(support::Robot&)>;

    std::string name;
    std::string method;
    std::string player = "1005";
    Device device = Device::Desktop;

    /// What comes before, on a sound network. Without `send`, it ends where the program is about to be launched.
    Steps prepare;
    /// The touches that make the game send the call; empty for a call that the start sends.
    Steps send;

    /// Whether the game looks into the payload.
    bool readsAnswer = true;

    /// A figure that the call raises by one, and the coins that the player gains with that.
    std::function<int(const Profile&)> count;
    int coins = 0;

    /// Without `count`: a node that appears once the call has been made again on a sound network.
    std::string shows;
};

const std::vector<ServerCall>& serverCalls();

}  // namespace vostrane
