/// Feed posts and invitations.
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class PopupHost;

class SocialActions final : public Object {
public:
    explicit SocialActions(PopupHost& popups) : _popups(popups) {}

    /// Opens the feed dialog with the post of that code in stream.xml.
    static void publish(const std::string& postCode, const std::string& analyticsLabel);

    /// An invitation that was sent is confirmed by an alert; any other outcome shows nothing.
    void inviteFriends();
    void inviteFriend(const std::string& friendId);

private:
    void onInvited(const Value& result, const std::string& error);

    PopupHost& _popups;
};

}  // namespace vostrane
