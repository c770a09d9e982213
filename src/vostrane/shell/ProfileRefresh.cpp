#include "vostrane/shell/ProfileRefresh.h"

#include <algorithm>

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/system/VlemTracker.h"
#include "platform/core/Log.h"
#include "vostrane/gui/base/GUIMgr.h"
#include "vostrane/gui/missions/MissionDetailsPopUp.h"
#include "vostrane/gui/missions/MissionListPopUp.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/gui/session/TutoPopUp.h"
#include "vostrane/gui/social/GiftFactoryPopUp.h"
#include "vostrane/meta/ServerFiles.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/GamePackage.h"
#include "vostrane/shell/SessionPopUps.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

/// What was wrong with an answer that could not be taken, or nothing.
std::optional<std::string> failureOf(const std::function<void()>& takeAnswer) {
    try {
        takeAnswer();
        return std::nullopt;
    } catch (const Error& error) {
        log::error("cannot refresh the profile: {}", error.what());
        return error.what();
    }
}

/// The wait notice goes with the rest, so that what the answer brings shows at once. A shown alert keeps them all: its
/// closing undoes the failed step, takes the server's game and then removes every shown popup itself.
void clearScreen(PopUpMgr& popUps) {
    const auto isAlert = [](const PopUpPtr& popup) { return popUpClass<AlertNoChoicePopUp>(*popup); };
    if (std::ranges::none_of(popUps.currentPopUps(), isAlert)) popUps.removeAll();
}

}  // namespace

void ProfileRefresh::onCloseDialog() {
    if (!_engine.popups().hasAnyPopUp()) refreshIfDue(MyProfile::getInstance().mustAskGifts());
}

void ProfileRefresh::onReactivated() {
    if (_engine.popups().hasAnyPopUp()) {
        MyProfile::getInstance().setMustAskGifts(true);
    } else {
        refreshIfDue(true);
    }
}

void ProfileRefresh::refreshIfDue(bool giftsAreDue) {
    VlemTracker::getInstance().trackPage("Home");
    if (!_engine.stage().isInGame()) return;
    if (mustUpdate()) {
        updateProfile();
    } else if (giftsAreDue) {
        askGifts();
    }
}

bool ProfileRefresh::mustUpdate() const {
    const MyProfile& profile = MyProfile::getInstance();
    return profile.mustUpdateProfile() && (!_refusedUpdate || profile.isNewDaySince(*_refusedUpdate));
}

void ProfileRefresh::updateProfile() {
    ask(RemoteClientMethods::UPDATE, &ProfileRefresh::onUpdate);
}

void ProfileRefresh::askGifts() {
    ask(RemoteClientMethods::GET_GIFTS, &ProfileRefresh::onGifts);
}

void ProfileRefresh::ask(std::string_view method, void (ProfileRefresh::*take)(const Value&)) {
    const auto onAnswer = [this, method, take](const Value& answer) {
        MyProfile::getInstance().setMustAskGifts(false);
        if (const auto error = failureOf([&] { (this->*take)(answer); })) refuse(method, *error);
    };
    RemoteClient& client = RemoteClient::getInstance();
    client.whenDone(client.call(method, {}, {this, onAnswer}), _engine.popups().addPopupWaitForServer());
}

// The alert is one of a failed call: its closing takes the server's game again, all but the files.
void ProfileRefresh::refuse(std::string_view method, const std::string& error) {
    if (method == RemoteClientMethods::UPDATE) _refusedUpdate = MyProfile::getInstance().getDayTimeSec();
    _engine.popups().addPopUpNetworkError(ExtendedLocale::text("IDS_DATA_REFUSED") + "\n" + error);
}

// Of an answer that fails, nothing is kept: its files are registered only once the profile has taken it.
void ProfileRefresh::onUpdate(const Value& answer) {
    const ServerFiles files = ServerFiles::check(answer, gamePackageNames(_engine.map().mapAssets()));
    MyProfile::getInstance().update(answer, files.catalogues()->gains);
    files.registerFiles();
    if (_isOutOfStep) takeServerGame(answer);
    clearScreen(_engine.popups().getPopupMgr());
    SessionPopUps::showDailyGain(_engine.popups());
    SessionPopUps::showGifts(_engine.popups());
}

void ProfileRefresh::onGifts(const Value& answer) {
    takeGifts(answer);
    clearScreen(_engine.popups().getPopupMgr());
    SessionPopUps::showGifts(_engine.popups());
}

void ProfileRefresh::takeGifts(const Value& answer) {
    MyProfile::getInstance().updateGifts(answer);
    if (_isOutOfStep) takeServerGame(answer);
}

void ProfileRefresh::resynchronise() {
    _isOutOfStep = true;
    const auto finish = [this] {
        // The alert may have swept away the popup on whose closing the tutorial waits.
        _engine.popups().getPopupMgr().removeAllPopupFromClass(popUpClass<TutoPopUp>);
        MyProfile::getInstance().gameMgr().getTutoMgr().reset();
    };
    const auto onAnswer = [this, finish](const Value& answer) {
        const auto takeAnswer = [&] {
            takeGifts(answer);
            SessionPopUps::showGifts(_engine.popups());
        };
        if (!failureOf(takeAnswer)) _engine.getGUIMgr()->restoreFriendsNav();
        finish();
    };
    RemoteClient& client = RemoteClient::getInstance();
    const int call = client.callQuietly(RemoteClientMethods::GET_GIFTS, {this, onAnswer}, {this, finish});
    client.whenDone(call, _engine.popups().addPopupWaitForServer());
}

/// Of the popups that wait in the queue, those go that speak of the game as it was.
void ProfileRefresh::takeServerGame(const Value& answer) {
    MyProfile& profile = MyProfile::getInstance();
    PopUpMgr& popUps = _engine.popups().getPopupMgr();
    if (profile.resynchronise(answer)) {
        popUps.removeAllPopupFromClass(popUpClass<MissionListPopUp>);
        popUps.removeAllPopupFromClass(popUpClass<MissionDetailsPopUp>);
        profile.gameMgr().getMissionMgr().askDisplayEndMissionInInterSession();
    }
    popUps.removeAllPopupFromClass(popUpClass<GiftFactoryPopUp>);
    _isOutOfStep = false;
}

}  // namespace vostrane
