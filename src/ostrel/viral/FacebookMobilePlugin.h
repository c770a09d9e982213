/// The bridge to the social network's device library: turns its events into callbacks, and silence into failure.
#pragma once

#include <map>
#include <optional>

#include "ostrel/viral/FacebookStream.h"
#include "platform/core/Timer.h"
#include "platform/services/SocialWebSdk.h"

namespace ostrel {

/// Calls may overlap: each answer reaches the callback of its own call. The watchdog counts only the time in which the
/// application is active: while the social network's own screen covers the game, the person is answering it, however
/// long that takes.
class FacebookMobilePlugin : public Object {
public:
    static constexpr Milliseconds TIMEOUT_CHECK_VALUE = 1000;
    static constexpr Milliseconds TIMEOUT_MAX_VALUE = 15'000;

    /// `error` is null on success.
    using LoginCallback = Callback<void(bool success, const SocialEvent* error)>;

    /// Throws where the device library is not supported.
    FacebookMobilePlugin();

    /// `manager` raises FacebookMgrEvent::DIALOG_CLOSE for the bridge, and must outlive it.
    void initFacebook(EventDispatcher& manager, std::string applicationId, std::string readPermissions);

    /// After a time-out the login is reported as failed, yet its answer is still taken: a success that comes late calls
    /// back a second time, with success. A logout or a new login ends that wait.
    void login(LoginCallback callback);

    /// Calls back at once when no login has succeeded, unless `forced`.
    void logout(Callback<> callback, bool forced = false);

    void fqlQuery(const std::string& query, SocialCallback callback);
    void fqlMultiQuery(const Value& queries, SocialCallback callback);
    void graphReq(const std::string& path, SocialCallback callback);
    void postDatas(const std::string& path, SocialCallback callback, const Value& datas);
    void deleteDatas(const std::string& path, SocialCallback callback, const Value& datas = {});
    void requestNewFacebookPublishPermissions(const std::string& permissions, SocialCallback callback);
    void publishInstall();

    /// `to` is one recipient or empty; `excludeIds` is a list or null. The device's dialog carries no data.
    void showRequestDialog(const std::string& message, const std::string& title, const std::string& to,
                           const Value& excludeIds, SocialCallback callback);
    void showFeedDialog(const FacebookStream& stream);

    /// Deletes the requests that the player has received for this application.
    void deleteAllRequest();
    void onGetRequests(const Value& rows, const std::string& error);

    std::string accessToken() const { return _extension->accessToken(); }
    bool isFacebookAuthenticated() const { return _extension->isAuthenticated(); }

private:
    // Every `sentAt` is on the clock of awakeTime().

    /// A login or a logout that has not been answered, and the event that stands for its answer when time runs out.
    struct SessionCall {
        Milliseconds sentAt;
        std::string_view timeoutEventType;
    };

    struct Call {
        SocialCallback callback;
        /// Nothing for a dialog: it waits for a person.
        std::optional<Milliseconds> sentAt;
    };

    /// The monotonic time that has passed while the application was active.
    Milliseconds awakeTime() const;
    void onActivate();
    void onDeactivate();

    void authenticateWithFacebook();
    void graphRequest(GraphMethod method, const std::string& path, const Value& parameters, SocialCallback callback);
    SocialCallId addCall(Call call);
    void answer(const SocialEvent& event, const Value& result);

    void launchTimeout();
    void onTimeOutCheck();
    void loginHandler(const SocialEvent& event);
    void giveUpLogin(const SocialEvent& timeout);
    void stopHearingLogin();
    void requestHandler(const SocialEvent& event);
    void dialogHandler(const SocialEvent& event);

    std::shared_ptr<SocialExtension> _extension;
    EventDispatcher* _manager = nullptr;
    std::string _applicationId;
    std::string _readPermissions;
    bool _hasCacheInformation = false;
    bool _loggingOut = false;
    /// The watchdog is ending the login.
    bool _timingOutLogin = false;
    /// The login timed out and was reported so; its answer may still come.
    bool _loginOverdue = false;

    Milliseconds _awakeBefore = 0;
    /// Since when the application is active, or nothing while it is not.
    std::optional<Milliseconds> _awakeSince;

    LoginCallback _onLogin;
    Callback<> _onLogout;
    std::optional<SessionCall> _sessionCall;
    std::map<SocialCallId, Call> _calls;
    SocialCallId _lastCallId = 0;
    Timer _watchdog;
};

}  // namespace ostrel
