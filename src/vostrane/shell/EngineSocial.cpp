/*
 * Passes posts and invitations on to the Facebook manager and reports both to the tracker. The two
 * invitation methods differ only in whom they address: they share texts and callback, so a single
 * place judges the outcome.
 */
#include "vostrane/shell/EngineSocial.h"

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/system/VlemTracker.h"
#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/gui/base/GUIMgr.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/meta/VostraneStreamMgr.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/shell/VostraneGameEngine.h"
#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane {
namespace {

constexpr std::string_view INVITE_MESSAGE = "IDS_INVITE_DIALOG";
constexpr std::string_view INVITE_TITLE = "IDS_INVITE_DIALOG_TITLE";

}  // namespace

// The event is tracked before the dialog opens, so it counts posts that were offered, whether or
// not the player goes through with them.
void EngineSocial::publishSuccess(const std::string& postCode, const std::string& analyticsLabel) {
    SoundMgrVostrane::play(SoundMgrVostrane::SND_SHARE);
    VlemTracker::getInstance().trackEvent("Social", "Publish", analyticsLabel);
    FacebookMgrVostrane::getInstance().openFeedDialog(VostraneStreamMgr::getInstance().createStreamFB(postCode));
}

void EngineSocial::inviteFriends() {
    FacebookMgrVostrane::getInstance().inviteUnregisteredFriends(
        ExtendedLocale::text(INVITE_MESSAGE), {this, &EngineSocial::onInvited}, ExtendedLocale::text(INVITE_TITLE));
}

void EngineSocial::inviteFriend(const std::string& friendId) {
    FacebookMgrVostrane::getInstance().inviteUnregisteredFriend(friendId, ExtendedLocale::text(INVITE_MESSAGE),
                                                                {this, &EngineSocial::onInvited},
                                                                ExtendedLocale::text(INVITE_TITLE));
}

// The error text is ignored, because the result alone decides: it needs both a "request" and at
// least one entry in "to". An empty list therefore ends here, without alert or event.
void EngineSocial::onInvited(const Value& result, const std::string& /*error*/) {
    const int recipients = static_cast<int>(result["to"].size());
    if (!result["request"].toBool() || recipients == 0) return;
    _engine.popups().addPopUp(makePopUp<AlertNoChoicePopUp>(ExtendedLocale::text("IDS_CONFIRM_SENT_INVIT")), QUEUED,
                              MODAL);
    // Three entries in "to" are tracked as "multiple" with the value 3, a single one as "one" with
    // the value 1.
    VlemTracker::getInstance().trackEvent("Social", "Invit", recipients > 1 ? "multiple" : "one", recipients);
}

void EngineSocial::showFriendsButton() {
    _engine.getGUIMgr()->showFriendsButton();
}

}  // namespace vostrane
