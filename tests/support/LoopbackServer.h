/// A real HTTP server on a free loopback port, on threads of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"

namespace support {

class LoopbackServer {
public:
    /// Gets the path and query as its address. Runs on a server thread, so it must leave the singletons alone.
    /// The body of a redirection is taken as its target.
    using Handler = std::function<platform::HttpResponse(const platform::HttpRequest&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>"
    std::string address() const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

}  // namespace support
