/// The web faces of the local social network: its SDK, and a host page whose script uses that SDK.
#pragma once

#include <map>

#include "platform/services/LocalNetwork.h"
#include "platform/services/SocialWebSdk.h"

namespace platform {

// Queries have no path of their own to the network: they go through graph, so a check added there
// covers them too.
class LocalWebSdk final : public SocialWebSdk {
public:
    explicit LocalWebSdk(std::shared_ptr<LocalNetwork> network) : _network(std::move(network)) {}

    void init(const std::string& applicationId, const std::string& accessToken) override;
    void query(const std::string& query, SocialCallback callback) override;
    void multiQuery(const Value& queries, SocialCallback callback) override;
    void graph(GraphMethod method, const std::string& path, const Value& parameters, SocialCallback callback) override;
    void dialog(const std::string& name, const Value& parameters, SocialCallback callback) override;

private:
    // Also used for refusals, so that a caller hears of them in the same way as of an answer.
    LocalNetwork::Reply replyTo(SocialCallback callback);

    std::shared_ptr<LocalNetwork> _network;
    // Written only by init; false until then, so earlier calls are passed on to the network.
    bool _tokenRejected = false;
};

// Plays the page's script: call is the application speaking to the page, and the stored callbacks
// are the page speaking back.
class LocalHostPage final : public HostPage {
public:
    LocalHostPage(std::shared_ptr<LocalNetwork> network, std::shared_ptr<SocialWebSdk> sdk)
        : _network(std::move(network)), _sdk(std::move(sdk)) {}

    void addCallback(const std::string& name, Callback<void(const Value&)> callback) override;
    void call(const std::string& function, const Value& argument = {}) override;

private:
    void onLogin(const LocalNetwork::Answer& answer);

    std::shared_ptr<LocalNetwork> _network;
    std::shared_ptr<SocialWebSdk> _sdk;
    // By the name given to addCallback; registering a name again replaces its callback.
    std::map<std::string, Callback<void(const Value&)>> _callbacks;
};

}  // namespace platform
