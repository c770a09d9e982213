/// The real game server in the test's own process and on its manual clock, reached through real AMF bytes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/Amf.h"
#include "server/GameServer.h"
#include "support/FakeWeb.h"

namespace support {

/// It outlives `restartWorld`, as a server outlives its clients; `connect` again afterwards.
class LocalServer {
public:
    static constexpr const char* ADDRESS = "http://127.0.0.1:8080";
    static constexpr const char* GATEWAY = "http://127.0.0.1:8080/gateway";
    static constexpr const char* STREAM_URL = "http://127.0.0.1:8080/";

    /// Without a data folder it reads content/server, which has no pictures; the build's "server-data" has them.
    explicit LocalServer(std::shared_ptr<const platform::Clock> clock, server::ServerOptions options = {});

    /// Installs a FakeWeb in the current world on which ADDRESS is this server. Failures are injected through it.
    std::shared_ptr<FakeWeb> connect();

    /// Calls as any player, behind the client's back, and answers the payload.
    platform::Value call(const std::string& uid, std::string_view method, platform::Value args = {});

    /// The whole answer record for an envelope.
    platform::Value send(const std::string& uid, const platform::Value& envelope,
                         platform::AmfVersion version = platform::AmfVersion::Amf3);

    platform::HttpResponse handle(const platform::HttpRequest& request) { return _server.handle(request); }

    /// While false, connections over the web are refused.
    bool isUp = true;

    /// The methods that came over the web, in order, and those that were refused, each with its reason.
    std::vector<std::string> methodsCalled;
    std::vector<std::string> refusals;

private:
    platform::HttpResponse handleFromWeb(platform::HttpRequest request);

    server::GameServer _server;
};

}  // namespace support
