#include "vostrane/viral/FacebookMgrVostrane.h"

#include "ostrel/system/GUIDispatcher.h"
#include "vostrane/net/RemoteClient.h"

namespace vostrane {

FacebookMgrVostrane::FacebookMgrVostrane() {
    RemoteClient::getInstance().setPlayerIdSource({this, &FacebookMgrVostrane::myUid});
}

void FacebookMgrVostrane::setFriendsGame(const Value& rows, const std::string&) {
    const auto onFailed = [] { GUIDispatcher::getInstance().dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::ERROR)); };
    RemoteClient::getInstance().call("FriendsGame", Value::listOf(uidsOf(rows)),
                                     {this, &FacebookMgrVostrane::onFriendsGame}, {this, onFailed});
}

void FacebookMgrVostrane::onFriendsGame(const Value& players) {
    Ids uids;
    if (players.isList()) {
        for (const Value& uid : players.asList()) uids.push_back(uid.toText());
    }
    splitFriends(uids);
}

}  // namespace vostrane
