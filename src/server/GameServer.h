/// The development server without its socket: HTTP requests in, HTTP responses out.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Value.h"
#include "platform/net/HttpClient.h"
#include "server/Database.h"
#include "server/Namespace.h"

namespace platform {
struct RemotingPacket;
}

namespace server {

struct ServerData;

struct ServerOptions {
    /// Holds the game's data and the pictures that are served.
    Path dataFolder;
    Path databaseFile = ":memory:";

    /// Whether "CheatJumpTime" is answered.
    bool allowCheats = false;

    /// For clients in lite mode: quizzes, codes and gifts bring tickets.
    bool lite = false;

    /// How long a call waits while another program holds the database's lock, before it fails.
    Milliseconds databaseWait = 5000;
};

/// A request that has been read and checked, and whose answer is yet to be made.
struct PreparedRequest {
    /// Write when answering may wait for the database's write lock; then it had better not keep readers waiting.
    Database::Access access = Database::Access::Read;

    /// Makes the answer, on any thread. It throws nothing.
    std::function<HttpResponse()> answer;
};

/// It touches no singleton, so it can run beside a client in one process. Requests may come from several threads:
/// they share the database's connection one at a time, but none holds it while it waits for another program.
class GameServer {
public:
    static constexpr std::string_view GATEWAY_PATH = "/gateway";
    static constexpr std::string_view VERSION = "1";
    static constexpr std::size_t MAX_BODY_SIZE = std::size_t{1} << 20;

    /// Throws an Error when the data or the database cannot be read.
    GameServer(ServerOptions options, std::shared_ptr<const Clock> clock);
    ~GameServer();

    /// The request's address is a path with its query: "/gateway?uid=1001", "/pictures/1001.png".
    HttpResponse handle(const HttpRequest& request) { return prepare(request).answer(); }

    /// The same in two steps, so that a caller can answer those that may wait for the database elsewhere.
    PreparedRequest prepare(const HttpRequest& request);

private:
    /// Encodes an answer: of a call, when it is given the answer record; of its method, given the payload.
    using Seal = std::function<std::string(const Value&)>;

    HttpResponse servePicture(const std::string& path) const;
    PreparedRequest prepareGateway(const std::string& uid, const HttpRequest& request);
    std::string answerPacket(const std::string& uid, const RemotingPacket& packet);
    std::string answerEnvelope(const std::string& uid, const Value& envelope, const Seal& seal);
    std::string runMethod(const std::string& uid, const Value& envelope, const Seal& seal);

    /// Runs `work` in a transaction on the connection, waiting outside it while another program holds the lock.
    void inTransaction(Database::Access access, const std::function<void()>& work);

    ServerOptions _options;
    std::shared_ptr<const Clock> _clock;
    std::unique_ptr<const ServerData> _data;
    std::unique_ptr<Database> _database;
    std::mutex _connectionInUse;
};

}  // namespace server
