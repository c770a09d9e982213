#include "server/HttpConnection.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "server/GameServer.h"
#include "server/HttpStatus.h"

namespace server {

namespace {

using namespace http;

constexpr std::size_t CHUNK_SIZE = std::size_t{16} << 10;
constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEAD_END = "\r\n\r\n";
constexpr const char* LOOPBACK = "127.0.0.1";

/// A request that is answered here, with this status and the message as the body.
class Refused : public Error {
public:
    template <class... Args>
    Refused(int status, fmt::format_string<const Args&...> format, const Args&... args)
        : Error(fmt::vformat(format, fmt::make_format_args(args...))), status(status) {}

    const int status;
};

/// The request line and the headers, whose names are in lower case.
struct Head {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;

    std::vector<std::string_view> values(std::string_view name) const {
        std::vector<std::string_view> found;
        for (const auto& [key, value] : headers) {
            if (key == name) found.push_back(value);
        }
        return found;
    }

    bool has(std::string_view name) const { return !values(name).empty(); }
};

bool isToken(std::string_view text) {
    constexpr std::string_view SEPARATORS = "()<>@,;:\\\"/[]?={} \t";
    return !text.empty() && std::ranges::all_of(text, [&](char letter) {
        return letter > ' ' && letter < '\x7f' && SEPARATORS.find(letter) == std::string_view::npos;
    });
}

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

void readRequestLine(std::string_view line, Head& head) {
    const std::vector<std::string> parts = split(line, " ");
    if (parts.size() != 3 || !isToken(parts[0]) || !parts[1].starts_with('/') ||
        (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")) {
        throw Refused(BAD_REQUEST, "the request line is not \"<method> /<path> HTTP/1.1\"");
    }
    head.method = parts[0];
    head.target = parts[1];
}

void readHeader(std::string_view line, Head& head) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) {
        throw Refused(BAD_REQUEST, "a header line is not \"<name>: <value>\"");
    }
    head.headers.emplace_back(toLowerCase(line.substr(0, colon)), std::string(trim(line.substr(colon + 1))));
}

/// `bytes` ends with the empty line.
Head readHead(std::string_view bytes) {
    Head head;
    bool isFirst = true;
    for (std::size_t start = 0, end = 0; (end = bytes.find(LINE_END, start)) != start; start = end + LINE_END.size()) {
        if (isFirst) {
            readRequestLine(bytes.substr(start, end - start), head);
        } else if (head.headers.size() == HttpConnection::MAX_HEADERS) {
            throw Refused(HEADERS_TOO_LARGE, "a request has at most {} header lines", HttpConnection::MAX_HEADERS);
        } else {
            readHeader(bytes.substr(start, end - start), head);
        }
        isFirst = false;
    }
    if (isFirst) throw Refused(BAD_REQUEST, "the request has no request line");
    return head;
}

/// The names of this machine, with or without a port. A web page elsewhere can have its own name resolve to this
/// machine, and then its scripts reach the server, but they still send that name.
bool isLoopbackHost(std::string_view host) {
    const std::size_t colon = host.rfind(':');
    if (colon != std::string_view::npos && host.find(']', colon) == std::string_view::npos) {
        if (!isDigits(host.substr(colon + 1))) return false;
        host = host.substr(0, colon);
    }
    const std::string name = toLowerCase(host);
    return name == LOOPBACK || name == "localhost" || name == "[::1]";
}

/// The size of the body. Only a body that declares its length is taken, and that plainly, as it is.
std::size_t bodySizeOf(const Head& head) {
    const std::vector<std::string_view> hosts = head.values("host");
    if (hosts.size() != 1 || !isLoopbackHost(hosts.front())) {
        throw Refused(MISDIRECTED_REQUEST, "this server answers only for 127.0.0.1, localhost and [::1]");
    }
    if (head.method != "GET" && head.method != "POST") {
        throw Refused(METHOD_NOT_ALLOWED, "the server takes GET and POST requests");
    }
    const std::vector<std::string_view> lengths = head.values("content-length");
    if (head.has("transfer-encoding") || head.has("content-encoding") || (head.method == "POST" && lengths.empty())) {
        throw Refused(LENGTH_REQUIRED, "a body must give its length, and be neither chunked nor compressed");
    }
    if (lengths.empty()) return 0;
    if (lengths.size() != 1 || !isDigits(lengths.front())) throw Refused(BAD_REQUEST, "the body's length is no number");
    std::uint64_t size = 0;
    const std::string_view digits = lengths.front();
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (error != std::errc() || size > GameServer::MAX_BODY_SIZE) {
        throw Refused(PAYLOAD_TOO_LARGE, "a body has at most {} bytes", GameServer::MAX_BODY_SIZE);
    }
    return size;
}

template <class Transfer>
ssize_t retried(const Transfer& transfer) {
    ssize_t count = 0;
    do count = transfer();
    while (count < 0 && errno == EINTR);
    return count;
}

}  // namespace

HttpConnection::HttpConnection(int socket, const Clock& clock, Milliseconds acceptedAt, Milliseconds deadline)
    : _socket(socket), _clock(clock), _deadline(deadline), _readBy(acceptedAt + deadline) {}

HttpConnection::~HttpConnection() {
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
}

std::optional<HttpRequest> HttpConnection::receive() {
    try {
        return receiveOrThrow();
    } catch (const Refused& refusal) {
        answer({refusal.status, refusal.what()}, "text/plain");
        return std::nullopt;
    }
}

std::optional<HttpRequest> HttpConnection::receiveOrThrow() {
    std::string bytes = receiveHead();
    const std::size_t headSize = bytes.find(HEAD_END);
    if (headSize == std::string::npos) return std::nullopt;
    const Head head = readHead(std::string_view(bytes).substr(0, headSize + HEAD_END.size()));
    const std::size_t bodySize = bodySizeOf(head);
    std::string body = receiveBody(bytes.substr(headSize + HEAD_END.size()), bodySize);
    if (body.size() < bodySize) return std::nullopt;
    HttpRequest request{.url = head.target};
    if (const auto types = head.values("content-type"); !types.empty()) request.contentType = types.front();
    if (head.method == "POST") request.body = std::move(body);
    return request;
}

/// What came up to the empty line that ends the head, and perhaps some of the body; without that line when the
/// connection ended or its time did.
std::string HttpConnection::receiveHead() {
    std::string bytes;
    std::size_t searched = 0;
    while (bytes.find(HEAD_END, searched) == std::string::npos) {
        if (bytes.size() > MAX_HEAD_SIZE) {
            throw Refused(HEADERS_TOO_LARGE, "a request's line and headers take at most {} bytes", MAX_HEAD_SIZE);
        }
        searched = bytes.size() < HEAD_END.size() ? 0 : bytes.size() - HEAD_END.size() + 1;
        if (!receiveMore(bytes)) break;
    }
    const std::size_t end = bytes.find(HEAD_END);
    if (end != std::string::npos && end + HEAD_END.size() > MAX_HEAD_SIZE) {
        throw Refused(HEADERS_TOO_LARGE, "a request's line and headers take at most {} bytes", MAX_HEAD_SIZE);
    }
    return bytes;
}

/// `body` holds what came with the head. Whatever follows the body is ignored: a connection carries one request.
std::string HttpConnection::receiveBody(std::string body, std::size_t size) {
    while (body.size() < size && receiveMore(body)) {
    }
    body.resize(std::min(body.size(), size));
    return body;
}

/// False when the connection ended or its time did.
bool HttpConnection::receiveMore(std::string& bytes) {
    const std::size_t wanted = std::min(CHUNK_SIZE, readableSize());
    if (wanted == 0) return false;
    std::array<char, CHUNK_SIZE> chunk{};
    const ssize_t count = retried([&] { return recv(_socket, chunk.data(), wanted, 0); });
    if (count <= 0) return false;
    if (_lateBytes) *_lateBytes -= std::min(*_lateBytes, static_cast<std::size_t>(count));
    bytes.append(chunk.data(), count);
    return true;
}

/// How much may be read now: before the deadline, once something comes, as much as there is; past it, what had
/// already arrived, so that a request that waited for a worker is still read.
std::size_t HttpConnection::readableSize() {
    if (!_lateBytes && waitFor(POLLIN, _readBy) && _clock.now() < _readBy) return CHUNK_SIZE;
    if (!_lateBytes) {
        int waiting = 0;
        _lateBytes = ioctl(_socket, FIONREAD, &waiting) == 0 ? static_cast<std::size_t>(std::max(waiting, 0)) : 0;
    }
    return *_lateBytes;
}

void HttpConnection::answer(const HttpResponse& response, std::string_view contentType) {
    const std::string bytes =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    response.status, reasonOf(response.status), contentType, response.body.size(), response.body);
    const Milliseconds writeBy = _clock.now() + _deadline;
    for (std::size_t sent = 0; sent < bytes.size();) {
        if (!waitFor(POLLOUT, writeBy)) return;
        const ssize_t count =
            retried([&] { return send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL); });
        if (count <= 0) return;
        sent += count;
    }
}

bool HttpConnection::waitFor(short event, Milliseconds deadline) const {
    for (;;) {
        pollfd socket{.fd = _socket, .events = event, .revents = 0};
        const int ready = poll(&socket, 1, static_cast<int>(std::max<Milliseconds>(0, deadline - _clock.now())));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

}  // namespace server
