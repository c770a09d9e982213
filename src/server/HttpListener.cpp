#include "server/HttpListener.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <thread>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/RemotingPacket.h"

namespace server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr int LENGTH_REQUIRED = 411;
constexpr int MISDIRECTED_REQUEST = 421;
constexpr int INTERNAL_SERVER_ERROR = 500;

std::string contentTypeOf(const HttpRequest& request, const HttpResponse& response) {
    if (!response.ok()) return "text/plain";
    return std::string(request.body ? RemotingPacket::CONTENT_TYPE : "image/png");
}

/// The names of this machine, with or without a port. A web page elsewhere can have its own name resolve to this
/// machine, and then its scripts reach the server, but they still send that name.
bool isLoopbackHost(std::string_view host) {
    const std::size_t colon = host.rfind(':');
    if (colon != std::string_view::npos && host.find(']', colon) == std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() || !std::ranges::all_of(port, [](char letter) { return letter >= '0' && letter <= '9'; })) {
            return false;
        }
        host = host.substr(0, colon);
    }
    const std::string name = toLowerCase(host);
    return name == LOOPBACK || name == "localhost" || name == "[::1]";
}

/// Refuses, before its body is read, a request for another host and a body that does not declare its length:
/// httplib only limits a body that does, and only before it inflates it.
httplib::Server::HandlerResponse screen(const httplib::Request& request, httplib::Response& response) {
    const bool isBounded = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                           !request.has_header("Content-Encoding");
    if (!isLoopbackHost(request.get_header_value("Host"))) {
        response.status = MISDIRECTED_REQUEST;
    } else if (request.method != "GET" && !isBounded) {
        response.status = LENGTH_REQUIRED;
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

/// Without httplib's SO_REUSEPORT, under which two servers would silently share one port.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

void addressOf(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    char host[NI_MAXHOST] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, nullptr, 0,
                    NI_NUMERICHOST) != 0) {
        return;
    }
    ip = host;
    port = ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

/// When the connection that a worker serves was accepted.
thread_local Milliseconds acceptedAt = 0;

/// The workers, who learn when each connection was accepted: a connection that waited for a worker has had that
/// time to send its request already.
class Workers final : public httplib::TaskQueue {
public:
    explicit Workers(const Clock& clock) : _clock(clock), _pool(HttpListener::WORKERS) {}

    /// Newer httplib answers whether the task was taken; older gives nothing back.
    using Taken = decltype(std::declval<httplib::TaskQueue&>().enqueue(std::function<void()>()));

    Taken enqueue(std::function<void()> serve) override {
        return _pool.enqueue([serve = std::move(serve), at = _clock.now()] {
            acceptedAt = at;
            serve();
        });
    }

    void shutdown() override { _pool.shutdown(); }

private:
    const Clock& _clock;
    httplib::ThreadPool _pool;
};

/// One connection, whose request must have come by a deadline and whose answer must have gone by another.
/// httplib's own time-outs only bound each wait, which a client that sends a byte now and then never reaches. Past
/// the deadline, what has already arrived can still be read.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, const Clock& clock, Milliseconds deadline)
        : _socket(socket), _clock(clock), _deadline(deadline), _readBy(acceptedAt + deadline) {}

    bool is_readable() const override { return waitFor(POLLIN, _readBy); }

    bool is_writable() const override {
        if (!_writeBy) _writeBy = _clock.now() + _deadline;
        return waitFor(POLLOUT, *_writeBy);
    }

    ssize_t read(char* bytes, size_t size) override {
        return is_readable() ? retried([&] { return recv(_socket, bytes, size, 0); }) : -1;
    }

    ssize_t write(const char* bytes, size_t size) override {
        return is_writable() ? retried([&] { return send(_socket, bytes, size, MSG_NOSIGNAL); }) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            addressOf(address, length, ip, port);
        }
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            addressOf(address, length, ip, port);
        }
    }

    socket_t socket() const override { return _socket; }

private:
    bool waitFor(short event, Milliseconds deadline) const {
        for (;;) {
            pollfd socket{.fd = _socket, .events = event, .revents = 0};
            const int ready = poll(&socket, 1, static_cast<int>(std::max<Milliseconds>(0, deadline - _clock.now())));
            if (ready > 0) return true;
            if (ready == 0 || errno != EINTR) return false;
        }
    }

    template <class Transfer>
    static ssize_t retried(const Transfer& transfer) {
        ssize_t count = 0;
        do count = transfer();
        while (count < 0 && errno == EINTR);
        return count;
    }

    socket_t _socket;
    const Clock& _clock;
    Milliseconds _deadline;
    Milliseconds _readBy;
    mutable std::optional<Milliseconds> _writeBy;
};

/// httplib with one request a connection, under deadlines.
class DeadlineServer final : public httplib::Server {
public:
    explicit DeadlineServer(Milliseconds deadline) : _deadline(deadline) {
        new_task_queue = [this] { return new Workers(_clock); };
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        DeadlineStream stream(socket, _clock, _deadline);
        const bool isServed = serve(*this, stream);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return isServed;
    }

    /// Newer httplib wants the addresses of both ends as well.
    template <class Server>
    static bool serve(Server& server, DeadlineStream& stream) {
        bool isClosed = false;
        if constexpr (requires { server.process_request(stream, true, isClosed, nullptr); }) {
            return server.process_request(stream, true, isClosed, nullptr);
        } else {
            std::string remoteAddress;
            std::string localAddress;
            int remotePort = 0;
            int localPort = 0;
            stream.get_remote_ip_and_port(remoteAddress, remotePort);
            stream.get_local_ip_and_port(localAddress, localPort);
            return server.process_request(stream, remoteAddress, remotePort, localAddress, localPort, true, isClosed,
                                          nullptr);
        }
    }

    SystemClock _clock;
    Milliseconds _deadline;
};

}  // namespace

struct HttpListener::Socket {
    explicit Socket(Milliseconds deadline) : http(deadline) {}

    DeadlineServer http;
    int port = 0;
    std::thread thread;
};

HttpListener::HttpListener(GameServer& server, int port, Milliseconds deadline)
    : _socket(std::make_unique<Socket>(deadline)) {
    const auto serve = [&server](const httplib::Request& incoming, httplib::Response& outgoing) {
        HttpRequest request{.url = incoming.target, .contentType = incoming.get_header_value("Content-Type")};
        if (incoming.method == "POST") request.body = incoming.body;
        const HttpResponse response = server.handle(request);
        outgoing.status = response.status;
        outgoing.set_content(response.body, contentTypeOf(request, response));
    };
    // Otherwise httplib puts the message in a header of the answer.
    const auto fail = [](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& exception) {
            log::error("{} failed: {}", request.target, exception.what());
        }
        response.status = INTERNAL_SERVER_ERROR;
        response.set_content("the server could not answer", "text/plain");
    };
    httplib::Server& http = _socket->http;
    http.Get(".*", serve).Post(".*", serve).set_pre_routing_handler(screen).set_exception_handler(fail);
    http.set_payload_max_length(GameServer::MAX_BODY_SIZE).set_tcp_nodelay(true);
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
