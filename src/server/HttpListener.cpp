/*
 * Accepts connections on a loopback TCP socket and passes them through two worker pools. One
 * thread polls the listening socket and a pipe. A reader worker receives the request of an
 * accepted connection and has the GameServer prepare it, then answers it itself or, when the call
 * writes to the database, hands the answer to a writer worker. A shared pointer to the connection
 * travels with the work and keeps it alive until the last task that holds it is gone. A byte in
 * the pipe ends the accepting thread, after which the members are destroyed in reverse order of
 * declaration.
 */
#include "server/HttpListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <thread>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/net/RemotingPacket.h"
#include "server/HttpConnection.h"
#include "server/WorkerPool.h"

namespace server {

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";

/// How long the listener rests when the system has no room for another connection, rather than spin: those that
/// wait meanwhile are taken afterwards.
constexpr std::chrono::milliseconds RETRY_INTERVAL{10};

// A failed response is plain text however it was asked for; a successful one is a remoting packet
// for a POST and a picture otherwise.
std::string contentTypeOf(bool isPost, const HttpResponse& response) {
    if (!response.ok()) return "text/plain";
    return std::string(isPost ? RemotingPacket::CONTENT_TYPE : "image/png");
}

/// A file descriptor, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }

    int get() const { return _descriptor; }

private:
    int _descriptor;
};

[[noreturn]] void cannotListen(int port) {
    throw Error("cannot listen on port {} of {}: {}", port, LOOPBACK, std::strerror(errno));
}

/// Without SO_REUSEPORT, under which two servers would silently share one port.
int listeningSocket(int port) {
    // Without this check the cast to 16 bits below would wrap: 65536 would become 0 and take any
    // free port.
    if (port < 0 || port > std::numeric_limits<std::uint16_t>::max()) throw Error("there is no port {}", port);
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) cannotListen(port);
    const int yes = 1;
    // Lets a restarted server bind while connections of the previous run still linger in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket, SOMAXCONN) != 0) {
        // `close` may overwrite errno, from which the message is built, so the cause is kept
        // across it.
        const int error = errno;
        close(socket);
        errno = error;
        cannotListen(port);
    }
    return socket;
}

// Asks the socket instead of repeating the requested number, because for port 0 the system picks
// one while binding.
int portOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::pair<int, int> wakePipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw Error("cannot make a pipe: {}", std::strerror(errno));
    return {ends[0], ends[1]};
}

}  // namespace

/// The socket listens from the start, so connections that come before its thread runs wait in its backlog.
struct HttpListener::Socket {
    Socket(GameServer& server, int port, Milliseconds deadline)
        : server(server),
          deadline(deadline),
          listening(listeningSocket(port)),
          wake(wakePipe()),
          wakeReader(wake.first),
          wakeWriter(wake.second),
          port(portOf(listening.get())) {
        // Started last: the thread uses the clock, the descriptors and the readers, which must all
        // exist by then.
        acceptor = std::thread([this] { acceptConnections(); });
    }

    ~Socket() {
        // One byte makes the pipe readable and so ends a `poll` that has no timeout. The join
        // comes before any member is destroyed, since the thread uses them until it returns.
        const char stop = 0;
        while (write(wakeWriter.get(), &stop, 1) < 0 && errno == EINTR) {
        }
        acceptor.join();
    }

    void acceptConnections();
    void serve(const std::shared_ptr<HttpConnection>& connection);

    GameServer& server;
    Milliseconds deadline;
    SystemClock clock;
    Descriptor listening;
    // The raw ends only pass through here; the two descriptors below own and close them.
    std::pair<int, int> wake;
    Descriptor wakeReader;
    Descriptor wakeWriter;
    int port;
    // Readers hand calls to the writers, so they end first.
    WorkerPool writers{WORKERS};
    WorkerPool readers{WORKERS};
    std::thread acceptor;
};

void HttpListener::Socket::acceptConnections() {
    for (;;) {
        std::array<pollfd, 2> waits{{{.fd = listening.get(), .events = POLLIN, .revents = 0},
                                     {.fd = wakeReader.get(), .events = POLLIN, .revents = 0}}};
        const bool isReady = poll(waits.data(), waits.size(), -1) > 0;
        // Checked before accepting, so that a stop wins over connections that still wait.
        if (isReady && waits[1].revents != 0) return;
        const int accepted = isReady ? accept4(listening.get(), nullptr, nullptr, SOCK_CLOEXEC) : -1;
        if (accepted < 0) {
            // An interrupted call or a client that has already gone needs no rest. After other
            // errors the connection may still be pending, and `poll` would return at once.
            if (errno != EINTR && errno != EAGAIN && errno != ECONNABORTED) std::this_thread::sleep_for(RETRY_INTERVAL);
            continue;
        }
        // The arrival time is taken here, before the connection queues for a reader, not when one
        // picks it up.
        auto connection = std::make_shared<HttpConnection>(accepted, clock, clock.now(), deadline);
        readers.post([this, connection] { serve(connection); });
    }
}

void HttpListener::Socket::serve(const std::shared_ptr<HttpConnection>& connection) {
    const std::optional<HttpRequest> request = connection->receive();
    if (!request) return;
    PreparedRequest prepared = server.prepare(*request);
    const bool writes = prepared.access == Database::Access::Write;
    // A writer may run this after `serve` has returned and its request is gone, so the task
    // carries the POST flag by value and its own hold on the connection.
    auto answer = [connection, isPost = request->body.has_value(), make = std::move(prepared.answer)] {
        const HttpResponse response = make();
        connection->answer(response, contentTypeOf(isPost, response));
    };
    if (writes) {
        writers.post(std::move(answer));
    } else {
        answer();
    }
}

HttpListener::HttpListener(GameServer& server, int port, Milliseconds deadline)
    : _socket(std::make_unique<Socket>(server, port, deadline)) {}

HttpListener::~HttpListener() = default;

std::string HttpListener::address() const {
    return fmt::format("http://{}:{}", LOOPBACK, _socket->port);
}

}  // namespace server
