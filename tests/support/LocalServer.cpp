/*
 * Lets tests talk to a game server by two ways that meet in handle. Requests of the client come
 * through the FakeWeb, can be refused, and leave a record of their methods and refusals; call and
 * send pack an envelope themselves and go straight to the server, so they leave no record and work
 * even while isUp is false.
 */
#include "support/LocalServer.h"

#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "platform/net/RemotingPacket.h"
#include "support/Paths.h"
#include "vostrane/net/RemoteClient.h"

namespace support {

using namespace platform;

namespace {

server::ServerOptions withData(server::ServerOptions options) {
    if (options.dataFolder.empty()) options.dataFolder = sourceFolder() / "content" / "server";
    return options;
}

Value bodyOf(const std::string& packet) {
    return RemotingPacket::decode(packet).messages.at(0).body;
}

}  // namespace

LocalServer::LocalServer(std::shared_ptr<const Clock> clock, server::ServerOptions options)
    : _server(withData(std::move(options)), std::move(clock)) {}

std::shared_ptr<FakeWeb> LocalServer::connect() {
    auto web = FakeWeb::install();
    // The route keeps a plain pointer to this server, which must therefore live as long as
    // requests can reach the web.
    web->route(ADDRESS, [this](const HttpRequest& request) { return handleFromWeb(request); });
    return web;
}

HttpResponse LocalServer::handleFromWeb(HttpRequest request) {
    if (!isUp) return FakeWeb::refused();
    // The server expects only path and query: ADDRESS followed by "/gateway?uid=7" becomes
    // "/gateway?uid=7".
    request.url.erase(0, std::string_view(ADDRESS).size());
    HttpResponse response = handle(request);
    // Only a request with a body is decoded as a packet, and only after a successful response.
    if (request.body && response.ok()) {
        methodsCalled.push_back(bodyOf(*request.body)[0]["method"].toText());
        const Value answer = bodyOf(response.body);
        const Value& reason = answer.has("description") ? answer["description"] : answer["response"]["error"];
        if (!reason.isNull()) refusals.push_back(methodsCalled.back() + ": " + reason.toText());
    }
    return response;
}

Value LocalServer::call(const std::string& uid, std::string_view method, Value args) {
    return send(uid, Value::map({{"method", method}, {"args", std::move(args)}, {"id", 0}}))["response"];
}

Value LocalServer::send(const std::string& uid, const Value& envelope, AmfVersion version) {
    RemotingPacket packet{.version = version};
    packet.messages.push_back({std::string(vostrane::RemoteClient::SERVICE), "/1", Value::list({envelope})});
    const HttpResponse response =
        handle({"/gateway?uid=" + urlEncode(uid), packet.encode(), std::string(RemotingPacket::CONTENT_TYPE)});
    const RemotingPacket answer = RemotingPacket::decode(response.body);
    // A wrong version marks the test as failed, but the answer is still returned.
    EXPECT_EQ(answer.version, version);
    return answer.messages.at(0).body;
}

}  // namespace support
