/// From nobody logged in to a town on the screen: the social login, "Init", the profile, the thumbnails, the map.
#pragma once

#include <memory>

#include "platform/core/Value.h"
#include "vostrane/net/RemoteClientError.h"
#include "vostrane/shell/Thumbnails.h"

namespace ostrel {
class FacebookMgrEvent;
class PopUp;
}  // namespace ostrel

namespace vostrane {

class PopupLoadLevel;
class VostraneGameEngine;
class VostraneLocalUser;

/// Any failure ends in a popup whose closing logs out and runs the whole chain again, as often as it takes. A social
/// login that answers after it was given up is taken, and the popup leaves.
class SessionStart final : public Object {
public:
    using Failure = Callback<void(const RemoteClientError&)>;

    /// Opens the local save.
    explicit SessionStart(VostraneGameEngine& engine);

    /// Whether somebody has logged in on this device before.
    bool hasSavedSession() const;

    /// Reports a new install, once, and saves the local record.
    void registerSavedDatas();

    void loadProfile(Callback<> onSuccess, Failure onFailure);
    void connectToFacebook();

    void showStartError(const RemoteClientError& error);
    void retryConnect();
    void logout(Callback<> onLoggedOut);

private:
    static VostraneLocalUser& localUser();

    void onSocialReady();
    void onSocialError(FacebookMgrEvent& event);
    void takeLateLogin();
    /// Shows the loading notice; what follows ends as a retry does.
    void startAgain();
    void onInitAnswer(const Value& answer);
    void onProfileReady();
    void onReady();
    void fail(const RemoteClientError& error);

    void addPopupLoadLevel();
    void showLoadingText() const;

    VostraneGameEngine& _engine;
    Callback<> _onSuccess;
    Failure _onFailure;
    Thumbnails _thumbnails;
    std::weak_ptr<PopupLoadLevel> _loadLevelPopup;
    std::weak_ptr<PopUp> _startError;
};

}  // namespace vostrane
