#include "vostrane/viral/FacebookMgrVostrane.h"

#include <span>

#include "ostrel/system/GUIDispatcher.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/protocol/CallBounds.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace vostrane {

/// The answers of the parts of one question, gathered in the order of the friends.
struct FacebookMgrVostrane::PlayersSearch {
    Ids players;
    std::size_t partsLeft = 0;
    bool hasFailed = false;
};

FacebookMgrVostrane::FacebookMgrVostrane() {
    RemoteClient::getInstance().setPlayerIdSource({this, &FacebookMgrVostrane::myUid});
}

// The calls go one after the other, in order: each part's answer comes in its turn, and the last one splits them all.
void FacebookMgrVostrane::setFriendsGame(const Value& rows, const std::string&) {
    const Ids friends = uidsOf(rows);
    const auto search = std::make_shared<PlayersSearch>();
    search->partsLeft = std::max<std::size_t>(1, (friends.size() + MAX_FRIENDS - 1) / MAX_FRIENDS);
    const auto onFailed = [search] {
        if (std::exchange(search->hasFailed, true)) return;
        GUIDispatcher::getInstance().dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ERROR));
    };
    for (std::size_t first = 0; first == 0 || first < friends.size(); first += MAX_FRIENDS) {
        const std::span part = std::span(friends).subspan(first, std::min(MAX_FRIENDS, friends.size() - first));
        RemoteClient::getInstance().call(
            RemoteClientMethods::FRIENDS_GAME, Value::listOf(part),
            {this, [this, search](const Value& players) { onFriendsGame(*search, players); }}, {this, onFailed});
    }
}

void FacebookMgrVostrane::onFriendsGame(PlayersSearch& search, const Value& players) {
    if (players.isList()) {
        for (const Value& uid : players.asList()) search.players.push_back(uid.toText());
    }
    if (--search.partsLeft == 0 && !search.hasFailed) splitFriends(search.players);
}

}  // namespace vostrane
