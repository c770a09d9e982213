/// Puts a GameServer on a socket. Loopback only: the server believes whatever player id it is told.
#pragma once

#include <memory>
#include <string>

#include "server/GameServer.h"

namespace server {

/// Serves on threads of its own for as long as it lives.
class HttpListener {
public:
    /// Port 0 takes any free one. Throws an Error when the port is taken.
    HttpListener(GameServer& server, int port);
    ~HttpListener();

    /// "http://127.0.0.1:<port>"
    std::string address() const;

private:
    struct Socket;
    std::unique_ptr<Socket> _socket;
};

}  // namespace server
