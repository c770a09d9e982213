/// Puts a GameServer on a socket. Loopback only: the server believes whatever player id it is told.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "server/GameServer.h"

namespace server {

/// Serves on threads of its own for as long as it lives.
class HttpListener {
public:
    /// Connections served side by side; more wait their turn. Calls that may wait for the database's write lock
    /// have as many workers of their own, so that those that only read never wait behind them.
    static constexpr int WORKERS = 8;

    /// Port 0 takes any free one. A connection has `deadline` from its arrival to bring its whole request, however
    /// it trickles in, and as long again to take the answer: so slow connections keep no worker from the others for
    /// longer. Throws an Error when the port is taken.
    HttpListener(GameServer& server, int port, Milliseconds deadline = 2000);
    ~HttpListener();

    /// "http://127.0.0.1:<port>"
    std::string address() const;

private:
    struct Socket;
    std::unique_ptr<Socket> _socket;
};

}  // namespace server
