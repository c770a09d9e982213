/// The way in which the social manager reaches the network, chosen once when the manager is initialised.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/Callback.h"
#include "platform/services/SocialWebSdk.h"

namespace ostrel {

class FacebookMgr;
class FacebookStream;

/// A request dialog, to one friend or to the friends that the player picks. Each way sends what it can carry.
struct FacebookRequestDialog {
    std::string message;
    /// Shown by the device's dialog only.
    std::string title;
    /// One recipient, or empty for the player's choice.
    std::string to;
    /// Sent by the web dialog only, and there left out when none.
    std::optional<Value> data;
    /// Left out of the device's choice; none sends null.
    std::optional<std::vector<std::string>> excludeIds;
    /// The web dialog offers only the friends who do not use the application.
    bool nonUsersOnly = false;
};

/// What differs between the device bridge (`FacebookDeviceMode`), the web SDK with its host page (`FacebookWebMode`)
/// and the desktop's dummy profile, which asks the network nothing (`FacebookDummyMode`). The manager owns its mode.
class FacebookMode {
public:
    explicit FacebookMode(FacebookMgr& manager) : _manager(manager) {}
    FacebookMode(const FacebookMode&) = delete;
    FacebookMode& operator=(const FacebookMode&) = delete;
    virtual ~FacebookMode() = default;

    /// Once the manager holds its application id.
    virtual void init(const std::string& /*permissions*/) {}
    /// The login of a manager that is not connected. The answer goes to the manager's own steps.
    virtual void login() = 0;
    /// Calls back once the network has logged out.
    virtual void logout(Callback<> callback, bool /*forced*/) { callback(); }
    /// None when the manager keeps the token itself.
    virtual std::optional<std::string> accessToken() const { return std::nullopt; }

    virtual void query(const std::string& text, SocialCallback callback) = 0;
    /// `queries` maps names to query texts.
    virtual void multiQuery(const Value& queries, SocialCallback callback) = 0;
    virtual void graphGet(const std::string& path, SocialCallback callback) = 0;
    virtual void graphPost(const std::string& path, const Value& datas, SocialCallback callback) = 0;
    virtual void requestDialog(const FacebookRequestDialog& dialog, SocialCallback callback) = 0;
    /// Without an answer. `to` is one recipient or empty.
    virtual void feedDialog(const FacebookStream& stream, const std::string& to) = 0;

    // What only the device does.

    virtual void requestPublishPermissions(const std::string& /*permissions*/, SocialCallback /*callback*/) {}
    virtual void publishInstall() {}
    virtual void deleteAllRequest() {}

protected:
    FacebookMgr& manager() const { return _manager; }

private:
    FacebookMgr& _manager;
};

}  // namespace ostrel
