/// One client's connection to the server: one request in, one answer out, each by a deadline and within bounds.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/net/HttpClient.h"
#include "server/Namespace.h"

namespace server {

/// Each wait of a read or a write ends by the deadline of the whole request or answer, not after a pause: a client
/// that sends or takes a byte now and then, or one that never stops sending, is dropped all the same.
class HttpConnection {
public:
    /// The request line and the headers up to the empty line that ends them, and the header lines, at most. curl
    /// sends a few hundred bytes in five lines.
    static constexpr std::size_t MAX_HEAD_SIZE = std::size_t{16} << 10;
    static constexpr std::size_t MAX_HEADERS = 64;

    /// Takes over `socket`, which has until `acceptedAt` + `deadline` to bring its whole request, and closes it
    /// at the end.
    HttpConnection(int socket, const Clock& clock, Milliseconds acceptedAt, Milliseconds deadline);
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;
    ~HttpConnection();

    /// The request, once it is whole and in bounds and names this machine. Otherwise nothing, and the connection
    /// has answered with the reason or, past its deadline, given up.
    std::optional<HttpRequest> receive();

    /// Sends the answer, with `deadline` from now to take it.
    void answer(const HttpResponse& response, std::string_view contentType);

private:
    std::optional<HttpRequest> receiveOrThrow();
    std::string receiveHead();
    std::string receiveBody(std::string body, std::size_t size);
    bool receiveMore(std::string& bytes);
    std::size_t readableSize();
    bool waitFor(short event, Milliseconds deadline) const;

    int _socket;
    const Clock& _clock;
    Milliseconds _deadline;
    Milliseconds _readBy;

    /// Past the deadline, only what had arrived by then is read.
    std::optional<std::size_t> _lateBytes;
};

}  // namespace server
