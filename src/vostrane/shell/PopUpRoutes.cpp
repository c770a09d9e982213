// The engine's routes: which popup opens, with which data and flags, when the map or the interface asks.
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/system/VlemTracker.h"
#include "platform/core/EventLoop.h"
#include "vostrane/gui/missions/MissionDetailsPopUp.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/gui/notices/AlertPopUpStandard.h"
#include "vostrane/gui/notices/PopupWaitForServer.h"
#include "vostrane/gui/notices/SaturatedNetworkAlert.h"
#include "vostrane/gui/profile/PopUpMyProfile.h"
#include "vostrane/gui/profile/PopUpProfile.h"
#include "vostrane/gui/session/LevelUpPopUp.h"
#include "vostrane/gui/shop/PopUpReals.h"
#include "vostrane/gui/shop/PopUpShop.h"
#include "vostrane/gui/social/GiftMenuPopUp.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {

void VostraneGameEngine::openProfileScreen() {
    addPopUp(makePopUp<PopUpMyProfile>(), TOP, MODAL);
}

void VostraneGameEngine::openProfile(const std::string& friendId) {
    addPopUp(makePopUp<PopUpProfile>(friendId), TOP, MODAL);
}

void VostraneGameEngine::openGiftPopUp() {
    addPopUp(makePopUp<GiftMenuPopUp>(), TOP, MODAL);
}

void VostraneGameEngine::openShopScreen(const std::string& sector) {
    addPopUp(makePopUp<PopUpShop>(sector), TOP, MODAL);
}

void VostraneGameEngine::openRealsPopUp() {
    addPopUp(makePopUp<PopUpReals>(), TOP, MODAL);
}

void VostraneGameEngine::openMissionDetailsPopUp(const std::shared_ptr<MissionDatas>& mission, bool isTop,
                                                 bool isModal) {
    addPopUp(makePopUp<MissionDetailsPopUp>(mission), isTop, isModal);
}

void VostraneGameEngine::launchQuizz(bool cheatMode) {
    QuizzMgr::getInstance().launchQuizz(cheatMode);
}

void VostraneGameEngine::onLvlUpPlayer() {
    addPopUp(create<LevelUpPopUp>(), QUEUED, MODAL);
}

PopUpPtr VostraneGameEngine::openAlertChoice(const std::string& message, bool isModal) {
    auto alert = makePopUp<AlertPopUpStandard>(message);
    addPopUp(alert, TOP, isModal);
    return alert;
}

void VostraneGameEngine::addPopUpNetworkError(const std::optional<std::string>& message, bool isWarning) {
    // One failure may reach both its call's own handler and the bus: a second alert would make the player close it
    // twice and the game take the server's state twice.
    if (const auto open = _networkAlert.lock(); !isWarning && open && getPopupMgr().holds(open)) return;
    const AlertMessage alert{.txt = message ? *message : ExtendedLocale::text("IDS_NETWORK_ERROR"),
                             .error = !isWarning,
                             .debug = message.has_value()};
    std::shared_ptr<AlertNoChoicePopUp> popup;
    if (!guard("network alert", [&] { popup = makePopUp<AlertNoChoicePopUp>(alert); })) {
        // With no alert to close, nothing would put the game back in step.
        if (!isWarning && isInGame()) AlertNoChoicePopUp::takeServerStateAgain();
        return;
    }
    if (!isWarning) _networkAlert = popup;
    addPopUp(popup, TOP, MODAL);
    VlemTracker::getInstance().trackEvent("Game", "Error", "NETWORK_ERROR");
}

void VostraneGameEngine::onNetworkBusy() {
    // Every call added to a full queue says so again; one notice covers them all.
    if (isAutoPilotActivated() || hasWaitingPopUp(popUpClass<SaturatedNetworkAlert>)) return;
    addPopUp(create<SaturatedNetworkAlert>(), TOP, NOT_MODAL);
}

Callback<> VostraneGameEngine::addPopupWaitForServer() {
    const auto notice = create<PopupWaitForServer>();
    addPopUp(notice, TOP, NOT_MODAL);
    return {notice, [this, popup = notice.get()] { getPopupMgr().removePopup(shared(popup)); }};
}

void VostraneGameEngine::closeIdleWaitNotices() {
    if (RemoteClient::getInstance().isIdle()) getPopupMgr().removeAllPopupFromClass(popUpClass<PopupWaitForServer>);
}

}  // namespace vostrane
