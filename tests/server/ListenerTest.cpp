// The server on its socket, spoken to in raw bytes as a browser or a hostile client would.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/net/RemotingPacket.h"
#include "server/Database.h"
#include "server/HttpConnection.h"
#include "server/HttpListener.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

namespace server {
namespace {

/// A client connection that sends exactly what it is given.
class RawConnection {
public:
    explicit RawConnection(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw Error("cannot connect to port {}", port);
        }
        const timeval patience{.tv_sec = 30, .tv_usec = 0};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    }

    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(_socket); }

    /// False once the server has closed the connection.
    bool send(std::string_view bytes) { return ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }

    /// All that the server sends until it closes the connection.
    std::string receiveAll() {
        std::string received;
        char buffer[4096];
        for (ssize_t count = 0; (count = recv(_socket, buffer, sizeof buffer, 0)) > 0;) received.append(buffer, count);
        return received;
    }

private:
    int _socket;
};

class ListenerTest : public support::WorldTest {
public:
    /// The status of the answer to a request for a picture that does not exist.
    int statusFor(std::string_view hostHeader) {
        RawConnection connection(port);
        connection.send(fmt::format("GET /pictures/none.png HTTP/1.1\r\n{}\r\n", hostHeader));
        const std::string answer = connection.receiveAll();
        return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
    }

    /// The answer record of a call of `method` by `uid`, sent as the game sends it.
    Value call(std::string_view uid, std::string_view method, const Value& args = {}) {
        const Value envelope = Value::map({{"id", 0}, {"method", method}, {"args", args}});
        RemotingPacket packet;
        packet.messages.push_back({"vostrane.Proxy", "/1", Value::list({envelope})});
        const std::string body = packet.encode();
        RawConnection connection(port);
        connection.send(
            fmt::format("POST /gateway?uid={} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: {}\r\n"
                        "Content-Length: {}\r\n\r\n{}",
                        uid, RemotingPacket::CONTENT_TYPE, body.size(), body));
        const std::string answer = connection.receiveAll();
        const std::size_t bodyStart = answer.find("\r\n\r\n");
        if (!answer.starts_with("HTTP/1.1 200 ") || bodyStart == std::string::npos) return {};
        return RemotingPacket::decode(answer.substr(bodyStart + 4)).messages.at(0).body;
    }

    const Path databaseFile = folder.path() / "server.sqlite";
    GameServer game{ServerOptions{.dataFolder = support::sourceFolder() / "content/server",
                                  .databaseFile = databaseFile,
                                  .databaseWait = 5000},
                    clock};
    HttpListener listener{game, 0, 300};
    const int port = std::stoi(listener.address().substr(listener.address().rfind(':') + 1));
};

TEST_F(ListenerTest, OnlyRequestsForThisMachineAreAnswered) {
    const std::pair<std::string, int> hosts[] = {
        {fmt::format("Host: 127.0.0.1:{}\r\n", port), 404},
        {"Host: localhost\r\n", 404},
        {"Host: LocalHost:80\r\n", 404},
        {"Host: [::1]:8080\r\n", 404},
        {"Host: vostrane.example\r\n", 421},
        {fmt::format("Host: 127.0.0.1.vostrane.example:{}\r\n", port), 421},
        {"Host: localhost:\r\n", 421},
        {"Host: localhost:80:80\r\n", 421},
        {"", 421},
    };
    for (const auto& [header, status] : hosts) EXPECT_EQ(statusFor(header), status) << header;
}

TEST_F(ListenerTest, SlowConnectionsAreDroppedAndKeepNobodyWaiting) {
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int index = 0; index < 2 * HttpListener::WORKERS; ++index) {
        slow.push_back(std::make_unique<RawConnection>(port));
        slow.back()->send("GET /pictures/none.png HTTP/1.1\r\n");
    }
    // Each sends a byte now and then, well within any wait for the next one, until the server hangs up on it or 20
    // seconds have passed.
    std::atomic<int> dropped = 0;
    std::thread trickle([&] {
        std::vector<bool> isDropped(slow.size());
        for (int round = 0; round < 400 && dropped < static_cast<int>(slow.size()); ++round) {
            for (std::size_t index = 0; index < slow.size(); ++index) {
                if (!isDropped[index] && !slow[index]->send("X")) {
                    isDropped[index] = true;
                    ++dropped;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    // The answer waits for a worker about as long as the slow connections' deadline; held by them, it would wait for
    // the whole trickle. Which of the two threads sees the deadline pass first is a race.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(statusFor(fmt::format("Host: 127.0.0.1:{}\r\n", port)), 404);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5))
        << "answered only once the slow connections gave up";
    trickle.join();
    EXPECT_EQ(dropped, static_cast<int>(slow.size()));
}

TEST_F(ListenerTest, AHeadOverItsBoundsIsRefusedAndOneThatNeverEndsIsDropped) {
    const auto host = fmt::format("GET /pictures/none.png HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n", port);
    std::string manyLines;
    for (std::size_t index = 1; index < HttpConnection::MAX_HEADERS; ++index) manyLines += "X-Line: 1\r\n";
    const std::pair<std::string, int> heads[] = {
        {manyLines, 404},
        {manyLines + "X-Line: 1\r\n", 431},
        {"X-Long: " + std::string(HttpConnection::MAX_HEAD_SIZE - host.size() - 12, 'a') + "\r\n", 404},
        {"X-Long: " + std::string(HttpConnection::MAX_HEAD_SIZE - host.size() - 11, 'a') + "\r\n", 431},
    };
    for (const auto& [headers, status] : heads) {
        RawConnection connection(port);
        connection.send(host + headers + "\r\n");
        EXPECT_THAT(connection.receiveAll(), testing::StartsWith(fmt::format("HTTP/1.1 {} ", status)))
            << headers.size() << " bytes of headers";
    }

    // Header lines as fast as the server takes them, for ever: the server must hang up after a bounded amount.
    RawConnection flood(port);
    flood.send(host);
    const std::string lines = [] {
        std::string many;
        while (many.size() < 4096) many += "X-Flood: 1\r\n";
        return many;
    }();
    std::size_t sent = 0;
    while (sent < (std::size_t{64} << 20) && flood.send(lines)) sent += lines.size();
    EXPECT_LT(sent, std::size_t{64} << 20) << "the server took header lines for ever";
}

TEST_F(ListenerTest, ReadersAreAnsweredWhileWritersWaitForTheDatabase) {
    Database otherProgram(databaseFile);
    otherProgram.run("BEGIN IMMEDIATE");
    std::atomic<int> written = 0;
    std::atomic<int> refused = 0;
    std::vector<std::thread> writers;
    for (int index = 0; index < 2 * HttpListener::WORKERS; ++index) {
        writers.emplace_back([&] {
            const Value answer = call("1002", "Update");
            if (!answer.has("response") || answer["response"].has("error")) ++refused;
            ++written;
        });
    }
    // The writers find the database locked. Were they slower to start, this would only prove less.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(call("1003", "GetXpFriendsById", Value::list({"1002"}))["response"], Value::map({{"1002", 780}}));
    EXPECT_EQ(call("1003", "FriendsGame", Value::list({"1002"}))["response"], Value::list({"1002"}));
    EXPECT_EQ(call("1003", "GetProfile", "1002")["response"]["profile"]["idUser"], "1002");
    EXPECT_EQ(written, 0) << "the readers were answered only once the writers gave up";
    otherProgram.run("COMMIT");
    for (std::thread& writer : writers) writer.join();
    EXPECT_EQ(refused, 0);
}

}  // namespace
}  // namespace server
