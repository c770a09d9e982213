/// The game's social manager: the game server, not the social network, says which friends play.
#pragma once

#include "ostrel/viral/FacebookMgr.h"
#include "platform/core/Singleton.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class FacebookMgrVostrane final : public FacebookMgr, public Singleton<FacebookMgrVostrane> {
public:
    /// From now on the calls to the game server carry the id of whoever is logged in here.
    FacebookMgrVostrane();

    /// Asks the server in parts that it takes, of MAX_FRIENDS each. When any part can't be asked,
    /// FacebookMgrEvent::ERROR goes out on the GUIDispatcher, once, and the login stops.
    void setFriendsGame(const Value& rows, const std::string& error = {}) override;

private:
    struct PlayersSearch;

    void buildDummyFriendProfiles() override {}
    void onFriendsGame(PlayersSearch& search, const Value& players);
};

}  // namespace vostrane
