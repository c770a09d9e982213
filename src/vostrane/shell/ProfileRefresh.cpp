#include "vostrane/shell/ProfileRefresh.h"

#include "ostrel/system/VlemTracker.h"
#include "platform/core/Log.h"
#include "vostrane/meta/ServerFiles.h"
#include "vostrane/model/MyProfile.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/net/RemoteClientMethods.h"
#include "vostrane/shell/SessionPopUps.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {

void ProfileRefresh::onCloseDialog() {
    if (!_engine.hasAnyPopUp()) refreshIfDue(MyProfile::getInstance().mustAskGifts());
}

void ProfileRefresh::onReactivated() {
    if (_engine.hasAnyPopUp()) {
        MyProfile::getInstance().setMustAskGifts(true);
    } else {
        refreshIfDue(true);
    }
}

void ProfileRefresh::refreshIfDue(bool giftsAreDue) {
    VlemTracker::getInstance().trackPage("Home");
    if (!_engine.isInGame()) return;
    if (MyProfile::getInstance().mustUpdateProfile()) {
        updateProfile();
    } else if (giftsAreDue) {
        askGifts();
    }
}

void ProfileRefresh::updateProfile() {
    _engine.addPopupWaitForServer();
    RemoteClient::getInstance().call(RemoteClientMethods::UPDATE, {}, {this, &ProfileRefresh::onUpdate});
}

void ProfileRefresh::askGifts() {
    _engine.addPopupWaitForServer();
    RemoteClient::getInstance().call(RemoteClientMethods::GET_GIFTS, {}, {this, &ProfileRefresh::onGifts});
}

void ProfileRefresh::onUpdate(const Value& answer) {
    const auto read = [&answer] {
        registerServerFiles(answer);
        MyProfile::getInstance().update(answer);
    };
    if (!take(read)) return;
    SessionPopUps::showDailyGain(_engine);
    SessionPopUps::showGifts(_engine);
}

void ProfileRefresh::onGifts(const Value& answer) {
    if (take([&answer] { MyProfile::getInstance().updateGifts(answer); })) SessionPopUps::showGifts(_engine);
}

bool ProfileRefresh::take(const std::function<void()>& read) {
    MyProfile::getInstance().setMustAskGifts(false);
    try {
        read();
    } catch (const Error& error) {
        log::error("cannot refresh the profile: {}", error.what());
        _engine.addPopUpNetworkError();
        return false;
    }
    _engine.getPopupMgr().removeAll();
    return true;
}

}  // namespace vostrane
