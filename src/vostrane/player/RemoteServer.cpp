/*
 * Puts the game's requests on the queue of RemoteClient, and leaves the clock and the playing of
 * due seconds to the player's profile.
 */
#include "vostrane/player/RemoteServer.h"

#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace vostrane {

ServerTime RemoteServer::now() const {
    return _player.getDayTimeSec();
}

void RemoteServer::interpolate() {
    _player.interpolate();
}

void RemoteServer::askNextStep(Value request, Answer onAnswer) {
    RemoteClient& client = RemoteClient::getInstance();
    const int call =
        client.call(RemoteClientMethods::FIELD_ASK_NEXT_STEP, std::move(request), std::move(onAnswer), {}, true);
    // The notice is tied to the call's leaving the queue, not to onAnswer, so a failure or
    // time-out closes it too.
    GameHost& host = _player.host();
    if (host.isInGame()) client.whenDone(call, host.addPopupWaitForServer());
}

// Nobody here takes a failure, so a refusal raises RemoteClientEvent::FAILED.
void RemoteServer::startMission(Value request) {
    RemoteClient::getInstance().call(RemoteClientMethods::START_MISSION, std::move(request));
}

void RemoteServer::giveUpMission(ServerTime time) {
    RemoteClient::getInstance().call(RemoteClientMethods::GIVE_UP_MISSION, time);
}

}  // namespace vostrane
