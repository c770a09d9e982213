#include "server/HttpListener.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "platform/core/Error.h"
#include "platform/net/RemotingPacket.h"

namespace server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int LENGTH_REQUIRED = 411;

std::string contentTypeOf(const HttpRequest& request, const HttpResponse& response) {
    if (!response.ok()) return "text/plain";
    return std::string(request.body ? RemotingPacket::CONTENT_TYPE : "image/png");
}

/// httplib only limits a body that declares its length, and only before it inflates it.
httplib::Server::HandlerResponse refuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
    const bool isBounded = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                           !request.has_header("Content-Encoding");
    if (request.method == "GET" || isBounded) return httplib::Server::HandlerResponse::Unhandled;
    response.status = LENGTH_REQUIRED;
    return httplib::Server::HandlerResponse::Handled;
}

/// Without httplib's SO_REUSEPORT, under which two servers would silently share one port.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct HttpListener::Socket {
    httplib::Server http;
    std::mutex oneAtATime;
    int port = 0;
    std::thread thread;
};

HttpListener::HttpListener(GameServer& server, int port) : _socket(std::make_unique<Socket>()) {
    const auto serve = [this, &server](const httplib::Request& incoming, httplib::Response& outgoing) {
        HttpRequest request{.url = incoming.target, .contentType = incoming.get_header_value("Content-Type")};
        if (incoming.method == "POST") request.body = incoming.body;
        const std::scoped_lock lock(_socket->oneAtATime);
        const HttpResponse response = server.handle(request);
        outgoing.status = response.status;
        outgoing.set_content(response.body, contentTypeOf(request, response));
    };
    httplib::Server& http = _socket->http;
    http.Get(".*", serve).Post(".*", serve).set_pre_routing_handler(refuseUnboundedBody);
    http.set_payload_max_length(GameServer::MAX_BODY_SIZE).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    http.set_socket_options(reuseAddressOnly);

    _socket->port = port == 0 ? http.bind_to_any_port(LOOPBACK) : http.bind_to_port(LOOPBACK, port) ? port : -1;
    if (_socket->port < 0) throw Error("cannot listen on port {} of {}", port, LOOPBACK);
    _socket->thread = std::thread([&http] { http.listen_after_bind(); });
    // Until it runs, it cannot be stopped.
    while (!http.is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    _socket->http.stop();
    _socket->thread.join();
}

std::string HttpListener::address() const {
    return fmt::format("http://{}:{}", LOOPBACK, _socket->port);
}

}  // namespace server
