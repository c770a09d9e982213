/// The engine on the social network: feed posts, invitations, and the friends button.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "vostrane/game/SocialHost.h"

namespace vostrane {

class VostraneGameEngine;

class EngineSocial final : public SocialHost, public Object {
public:
    explicit EngineSocial(VostraneGameEngine& engine) : _engine(engine) {}

    /// Opens the feed dialog with the post of that code in stream.xml.
    void publishSuccess(const std::string& postCode, const std::string& analyticsLabel) override;

    /// An invitation that was sent is confirmed by an alert; any other outcome shows nothing.
    void inviteFriends() override;
    void inviteFriend(const std::string& friendId) override;

    void showFriendsButton() override;

private:
    void onInvited(const Value& result, const std::string& error);

    VostraneGameEngine& _engine;
};

}  // namespace vostrane
