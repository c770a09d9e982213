/*
 * Runs a GameServer inside the process and feeds it encoded packets. play() takes a script line by
 * line, and each line either moves the manual clock or becomes a packet that goes through post()
 * to handle(). Requests from a ScriptedGame enter at handle() directly, so both ways share its
 * check for server failures. Refusals are handed back to the caller, while failures throw.
 */
#include "fuzz/ScriptedServer.h"

#include <algorithm>

#include "fuzz/Target.h"
#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/net/RemotingPacket.h"
#include "support/Paths.h"
#include "vostrane/net/RemoteClient.h"

namespace fuzz {

using namespace platform;

// The waits add up to 170 seconds, and $now is filled in as each line is played, so the times
// follow the clock. The JSON must hold no spaces, since a line is split on them.
const std::string ScriptedServer::FIRST_HARVEST = R"(1001 Init null
1001 StartMission {"id":"mission_0","start":$now}
1001 FieldAskNextStep {"i":0,"j":0,"step":0,"reset":false,"time":$now,"choice_items":{}}
+20
1001 FieldAskNextStep {"i":0,"j":0,"step":1,"reset":false,"time":$now,"choice_items":{"engrais":"engrais_0"}}
+15
1001 FieldAskNextStep {"i":0,"j":0,"step":2,"reset":false,"time":$now,"choice_items":{"semence":"semence_0"}}
+75
1001 FieldAskNextStep {"i":0,"j":0,"step":4,"reset":false,"time":$now,"choice_items":{}}
+35
1001 FieldAskNextStep {"i":0,"j":0,"step":5,"reset":false,"time":$now,"choice_items":{}}
+25
1001 FieldAskNextStep {"i":0,"j":0,"step":6,"reset":false,"time":$now,"choice_items":{"factoryTarget":"factory_sucre"}}
1001 FieldAskNextStep {"i":5,"j":1,"step":0,"reset":false,"time":$now,"choice_items":{}}
)";

// The clock is declared before the server in the class, so it already exists when it is handed
// over here.
ScriptedServer::ScriptedServer(server::ServerOptions options) : _server(std::move(options), _clock) {}

server::ServerOptions ScriptedServer::shippedData() {
    return {.dataFolder = support::sourceFolder() / "content" / "server", .allowCheats = true};
}

std::string ScriptedServer::packetOf(const std::string& method, const Value& args, AmfVersion version) {
    const Value envelope = Value::map({{"method", method}, {"args", args}, {"id", 0}});
    const RemotingMessage message{std::string(vostrane::RemoteClient::SERVICE), "/1", Value::list({envelope})};
    return RemotingPacket{.version = version, .messages = {message}}.encode();
}

bool ScriptedServer::play(const std::string& script) {
    bool accepted = true;
    // The &= does not cut short: lines after a bad one are still played.
    for (const std::string& line : split(trim(script), "\n")) accepted &= playLine(line);
    return accepted;
}

bool ScriptedServer::playLine(const std::string& line) {
    constexpr Milliseconds SECOND = 1000;
    if (line.starts_with('+')) {
        // A negative wait such as "+-5" counts as 0, so a script can't turn the clock back.
        _clock->advance(std::max(0, toInt32(line.substr(1))) * SECOND);
        return true;
    }
    const std::vector<std::string> words =
        split(replaceAll(line, "$now", std::to_string(_clock->epoch() / SECOND)), " ");
    // A space inside the arguments makes a fourth word, and the line is skipped.
    if (words.size() != 3) return false;
    std::string packet;
    try {
        packet = packetOf(words[1], parseJson(words[2]));
    } catch (const Error&) {
        return false;
    }
    // This stands outside the try block, so a server failure escapes from play() instead of
    // passing for a bad line.
    const Value payload = post(words[0], packet);
    return !payload.isNull() && !payload.has("error");
}

Value ScriptedServer::call(const std::string& uid, const std::string& method, const Value& args) {
    return post(uid, packetOf(method, args));
}

Value ScriptedServer::post(const std::string& uid, const std::string& body) {
    const HttpResponse response =
        handle({"/gateway?uid=" + urlEncode(uid), body, std::string(RemotingPacket::CONTENT_TYPE)});
    if (!response.ok()) return {};
    return RemotingPacket::decode(response.body).messages.at(0).body["response"];
}

HttpResponse ScriptedServer::handle(const HttpRequest& request) {
    HttpResponse response = _server.handle(request);
    // A reply is decoded only when it succeeded and the request had a body. A failure is reported
    // inside such a reply, by its code, so the HTTP status alone would not show it.
    if (response.ok() && request.body) {
        for (const RemotingMessage& message : RemotingPacket::decode(response.body).messages) {
            require(message.body["code"] != Value("Server.Failure"),
                    "the server failed: " + message.body["description"].toText());
        }
    }
    return response;
}

}  // namespace fuzz
