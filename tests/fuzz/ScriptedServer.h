/// A new server on the shipped data, driven through real packets by a text that a mutator can change.
#pragma once

#include "platform/net/Amf.h"
#include "server/GameServer.h"

namespace fuzz {

/// A line of a script is a wait, "+30", or a call: the player, the method and the arguments in JSON, where $now
/// stands for the server's second. Any other line is skipped.
class ScriptedServer {
public:
    /// Player 1001's first session, up to the delivery of the beets that will win the first mission.
    static const std::string FIRST_HARVEST;

    /// On the shipped data, with an empty database, unless the options say otherwise.
    explicit ScriptedServer(server::ServerOptions options = shippedData());

    /// The shipped data, with cheats allowed.
    static server::ServerOptions shippedData();

    static std::string packetOf(const std::string& method, const platform::Value& args,
                                platform::AmfVersion version = platform::AmfVersion::Amf3);

    /// Answers whether every line was understood and every call accepted.
    bool play(const std::string& script);

    /// The payload. A call that makes the server fail, rather than refuse, is a fault found.
    platform::Value call(const std::string& uid, const std::string& method, const platform::Value& args = {});
    platform::Value post(const std::string& uid, const std::string& body);

    /// A request as it comes over the web. A call that makes the server fail is a fault found.
    platform::HttpResponse handle(const platform::HttpRequest& request);

    const std::shared_ptr<platform::ManualClock>& clock() const { return _clock; }

private:
    bool playLine(const std::string& line);

    std::shared_ptr<platform::ManualClock> _clock = std::make_shared<platform::ManualClock>();
    server::GameServer _server;
};

}  // namespace fuzz
