/// The device library's face of the local social network.
#pragma once

#include "platform/services/LocalNetwork.h"

namespace platform {

// Made only under a device profile: on a desktop `LocalNetwork::install` passes null in its place.
// It keeps no login or request state itself, so what it reports always comes from the network.
class LocalExtension final : public SocialExtension {
public:
    explicit LocalExtension(std::shared_ptr<LocalNetwork> network) : _network(std::move(network)) {}

    void setLogger(std::function<void(std::string_view)> logger) override { _logger = std::move(logger); }
    void init(const std::string& applicationId) override;
    void login(const std::string& readPermissions) override;
    void logout() override;
    // Asks the network each time, so it can be true before any `login`, when the network
    // remembered a user from an earlier run.
    bool isAuthenticated() const override { return !_network->currentUser().empty(); }
    std::string accessToken() const override { return _network->accessToken(); }
    void publishInstall() override;

    void graphRequest(SocialCallId call, GraphMethod method, const std::string& path, const Value& parameters) override;
    void requestPublishPermissions(SocialCallId call, const std::string& permissions) override;
    void showRequestDialog(SocialCallId call, const SocialRequestDialog& dialog) override;
    void showFeedDialog(SocialCallId call, const SocialFeedDialog& dialog) override;

private:
    struct Outcomes;

    /// Turns the network's answer into one of three events.
    LocalNetwork::Reply announce(SocialCallId call, const Outcomes& outcomes);

    // The same network that the web SDK and the host page were given.
    std::shared_ptr<LocalNetwork> _network;
    // Empty until `setLogger` is called, hence the test before each use.
    std::function<void(std::string_view)> _logger;
};

}  // namespace platform
