/*
 * Puts popups into the manager's queue and decides when alerts and notices may open. Every opening
 * here passes through addPopUp, which first clears the map's overlays when in game. Failed calls
 * arrive over the event bus and become a network alert, of which one at a time is kept; wait
 * notices are closed by the callback given to whoever asked for them. build must run before
 * anything else touches the manager.
 */
#include "vostrane/shell/EnginePopups.h"

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/system/GUIDispatcher.h"
#include "ostrel/system/VlemTracker.h"
#include "platform/core/EventLoop.h"
#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/gui/notices/AlertPopUpStandard.h"
#include "vostrane/gui/notices/PopupWaitForServer.h"
#include "vostrane/gui/notices/SaturatedNetworkAlert.h"
#include "vostrane/gui/session/LevelUpPopUp.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/net/RemoteClientEvent.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/ProfileRefresh.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {

void EnginePopups::build(Sprite& layer) {
    _popupMgr = create<MyPopupMgr>(layer);
}

void EnginePopups::addPopUp(const PopUpPtr& popup, bool isTop, bool isModal, PopUpClass singletonClass) {
    if (_engine.stage().isInGame()) _engine.map().clearMapOverlays();
    _popupMgr->addPopUp(popup,
                        {.isTop = isTop, .isModal = isModal, .forceRemoveClass = singletonClass, .center = false});
}

PopUpPtr EnginePopups::openAlertChoice(const std::string& message, bool isModal) {
    auto alert = makePopUp<AlertPopUpStandard>(message);
    addPopUp(alert, TOP, isModal);
    return alert;
}

void EnginePopups::addPopUpNetworkError(const std::optional<std::string>& message, bool isWarning) {
    // One failure may reach both its call's own handler and the bus: a second alert would make the player close it
    // twice and the game take the server's state twice.
    if (const auto open = _networkAlert.lock(); !isWarning && open && getPopupMgr().holds(open)) return;
    // A message given by the caller replaces the localised text and sets debug. Without one, the
    // player reads IDS_NETWORK_ERROR and debug is false.
    const AlertMessage alert{.txt = message ? *message : ExtendedLocale::text("IDS_NETWORK_ERROR"),
                             .error = !isWarning,
                             .debug = message.has_value()};
    std::shared_ptr<AlertNoChoicePopUp> popup;
    if (!guard("network alert", [&] { popup = makePopUp<AlertNoChoicePopUp>(alert); })) {
        // With no alert to close, nothing would put the game back in step.
        if (!isWarning && _engine.stage().isInGame()) AlertNoChoicePopUp::takeServerStateAgain();
        return;
    }
    // Remembered before it is queued. Should addPopUp throw, the manager does not hold it, and the
    // next failure can still open an alert.
    if (!isWarning) _networkAlert = popup;
    addPopUp(popup, TOP, MODAL);
    VlemTracker::getInstance().trackEvent("Game", "Error", "NETWORK_ERROR");
}

void EnginePopups::followFailedCalls() {
    GUIDispatcher::getInstance().addEventListener(
        RemoteClientEvent::FAILED, &_failedCalls, [this](RemoteClientEvent& failure) {
            // Only a text payload is shown as the message; a failure carrying anything else gets
            // the standard text.
            addPopUpNetworkError(failure.datas.isText() ? std::optional(failure.datas.asText()) : std::nullopt);
        });
}

void EnginePopups::recoverFromError() {
    _engine.profileRefresh().resynchronise();
}

bool EnginePopups::hasAnyPopUp() const {
    return _popupMgr->hasPopUpofClass(popUpClass<MyPopup>);
}

void EnginePopups::setModal(bool isModal) {
    _popupMgr->setModal(isModal);
    _engine.stage().switchPause(isModal);
}

Callback<> EnginePopups::addPopupWaitForServer() {
    const auto notice = create<PopupWaitForServer>();
    addPopUp(notice, TOP, NOT_MODAL);
    // The lambda removes this one notice by its pointer, so that several calls may each have their
    // own notice and close it independently.
    return {notice, [this, popup = notice.get()] { getPopupMgr().removePopup(shared(popup)); }};
}

void EnginePopups::closeIdleWaitNotices() {
    // While any call is left, all notices stay, even one whose own call has ended, since they
    // cannot be told apart here.
    if (RemoteClient::getInstance().isIdle()) getPopupMgr().removeAllPopupFromClass(popUpClass<PopupWaitForServer>);
}

void EnginePopups::showNetworkBusy() {
    // Every call added to a full queue says so again; one notice covers them all.
    if (_engine.stage().isAutoPilotActivated() || hasWaitingPopUp(popUpClass<SaturatedNetworkAlert>)) return;
    addPopUp(create<SaturatedNetworkAlert>(), TOP, NOT_MODAL);
}

void EnginePopups::showLevelUp() {
    // Queued rather than put on top, so it does not cover a popup that the player is already
    // reading.
    addPopUp(create<LevelUpPopUp>(), QUEUED, MODAL);
}

}  // namespace vostrane
