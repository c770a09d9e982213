/// The game server as the player at the screen reaches it: on the player's clock, through RemoteClient.
#pragma once

#include "vostrane/model/ServerHost.h"

namespace vostrane {

class MyProfile;

class RemoteServer final : public ServerHost {
public:
    explicit RemoteServer(MyProfile& player) : _player(player) {}

    ServerTime now() const override;
    void interpolate() override;

    /// A gaming action; in game the wait notice shows until the call has left the queue.
    void askNextStep(Value request, Answer onAnswer) override;
    void startMission(Value request) override;
    void giveUpMission(ServerTime time) override;

private:
    MyProfile& _player;
};

}  // namespace vostrane
