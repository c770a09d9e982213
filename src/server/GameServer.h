/// The development server without its socket: HTTP requests in, HTTP responses out.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Value.h"
#include "platform/net/HttpClient.h"
#include "server/Namespace.h"

namespace platform {
struct RemotingMessage;
}

namespace server {

class Database;
struct ServerData;

struct ServerOptions {
    /// Holds the game's data and the pictures that are served.
    Path dataFolder;
    Path databaseFile = ":memory:";

    /// Whether "CheatJumpTime" is answered.
    bool allowCheats = false;

    /// For clients in lite mode: quizzes, codes and gifts bring tickets.
    bool lite = false;
};

/// It touches no singleton, so it can run beside a client in one process. One request at a time.
class GameServer {
public:
    static constexpr std::string_view GATEWAY_PATH = "/gateway";
    static constexpr std::string_view VERSION = "1";
    static constexpr std::size_t MAX_BODY_SIZE = std::size_t{1} << 20;

    /// Throws an Error when the data or the database cannot be read.
    GameServer(ServerOptions options, std::shared_ptr<const Clock> clock);
    ~GameServer();

    /// The request's address is a path with its query: "/gateway?uid=1001", "/pictures/1001.png".
    HttpResponse handle(const HttpRequest& request);

private:
    HttpResponse servePicture(const std::string& path) const;
    HttpResponse serveGateway(const std::string& uid, const HttpRequest& request);
    RemotingMessage answerMessage(const std::string& uid, const RemotingMessage& message);
    Value answerEnvelope(const std::string& uid, const Value& envelope);
    Value runMethod(const std::string& uid, const Value& envelope);

    ServerOptions _options;
    std::shared_ptr<const Clock> _clock;
    std::unique_ptr<const ServerData> _data;
    std::unique_ptr<Database> _database;
};

}  // namespace server
