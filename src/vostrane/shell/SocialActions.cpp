/*
 * Opens the social dialogs for feed posts and invitations and tracks their use. Both ways to
 * invite end in `onInvited`, which alone decides whether the player sees a confirmation.
 */
#include "vostrane/shell/SocialActions.h"

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/system/VlemTracker.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/meta/VostraneStreamMgr.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane {
namespace {

constexpr std::string_view INVITE_MESSAGE = "IDS_INVITE_DIALOG";
constexpr std::string_view INVITE_TITLE = "IDS_INVITE_DIALOG_TITLE";

}  // namespace

void SocialActions::publish(const std::string& postCode, const std::string& analyticsLabel) {
    SoundMgrVostrane::play(SoundMgrVostrane::SND_SHARE);
    // Tracked before the dialog opens, so the event counts attempts to publish and not posts that
    // were really made.
    VlemTracker::getInstance().trackEvent("Social", "Publish", analyticsLabel);
    FacebookMgrVostrane::getInstance().openFeedDialog(VostraneStreamMgr::getInstance().createStreamFB(postCode));
}

void SocialActions::inviteFriends() {
    FacebookMgrVostrane::getInstance().inviteUnregisteredFriends(
        ExtendedLocale::text(INVITE_MESSAGE), {this, &SocialActions::onInvited}, ExtendedLocale::text(INVITE_TITLE));
}

void SocialActions::inviteFriend(const std::string& friendId) {
    FacebookMgrVostrane::getInstance().inviteUnregisteredFriend(friendId, ExtendedLocale::text(INVITE_MESSAGE),
                                                                {this, &SocialActions::onInvited},
                                                                ExtendedLocale::text(INVITE_TITLE));
}

// Without a request, or with an empty "to", nothing was sent, and neither the alert nor the event
// follows. Three recipients are tracked as "multiple" with the value 3, a single one as "one" with
// the value 1.
void SocialActions::onInvited(const Value& result, const std::string& /*error*/) {
    const int recipients = static_cast<int>(result["to"].size());
    if (!result["request"].toBool() || recipients == 0) return;
    _popups.addPopUp(makePopUp<AlertNoChoicePopUp>(ExtendedLocale::text("IDS_CONFIRM_SENT_INVIT")), QUEUED, MODAL);
    VlemTracker::getInstance().trackEvent("Social", "Invit", recipients > 1 ? "multiple" : "one", recipients);
}

}  // namespace vostrane
