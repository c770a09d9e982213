/// HTTP requests whose answers come back in a later turn of the event loop.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Singleton.h"

namespace platform {

struct HttpRequest {
    std::string url;

    /// With a body the request is a POST.
    std::optional<std::string> body;
    std::string contentType;

    /// The whole request, answer included, is given up after this long; 0 leaves it to the transport's own limits.
    Milliseconds timeout = 0;
};

struct HttpResponse {
    static constexpr int OK = 200;

    /// Why no answer came. Security stands for a certificate that is not trusted and for a forbidden scheme.
    enum class Failure { None, Io, Security };

    /// The error number of a request that ran out of its time, as libcurl numbers it.
    static constexpr int TIMED_OUT = 28;

    int status = 0;
    std::string body;

    Failure failure = Failure::None;
    int errorId = 0;
    std::string errorText;

    /// An answer came, with a status of the 2xx class.
    bool ok() const { return failure == Failure::None && status / 100 == OK / 100; }

    /// What went wrong, for a message: "HTTP 404", or the transport's own words.
    std::string problem() const;
};

/// The bytes of an answer's body that have arrived, and its length; 0 while the server has not told it.
struct HttpProgress {
    double loaded = 0;
    double total = 0;
};

using HttpRequestId = std::uint64_t;
using HttpCallback = Callback<void(const HttpResponse&)>;

/// What carries the requests: libcurl in the game, something in the same process in most tests.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Calls `done` once, now or later, unless the request is cancelled first.
    virtual void start(HttpRequestId id, const HttpRequest& request, HttpCallback done) = 0;
    virtual void cancel(HttpRequestId id) = 0;

    /// The base suits a transport whose answers arrive whole.
    virtual HttpProgress progress(HttpRequestId /*id*/) const { return {}; }
};

class HttpClient : public Object, public Singleton<HttpClient> {
public:
    /// Whether the text is an http or https address, the only kinds that are fetched.
    static bool isWebAddress(std::string_view url);

    /// `done` is called once, whatever the outcome, and never before this returns. A request that runs out of its
    /// time is cancelled and fails with TIMED_OUT.
    HttpRequestId send(const HttpRequest& request, HttpCallback done);
    HttpRequestId get(std::string url, HttpCallback done) { return send({.url = std::move(url)}, std::move(done)); }

    /// Its callback will not be called. A request that is over is ignored.
    void cancel(HttpRequestId id);

    /// Nothing for a request that is not in flight.
    HttpProgress progress(HttpRequestId id) const { return _transport ? _transport->progress(id) : HttpProgress(); }

    /// Replaces libcurl, for the requests to come.
    void setTransport(std::shared_ptr<HttpTransport> transport) { _transport = std::move(transport); }

private:
    struct Waiting {
        HttpCallback done;
        /// Whose tasks its delivery and deadline are: the callback's owner, or the client for one with none.
        Owner requester;
        std::optional<EventLoop::TaskId> deadline;
    };

    void deliverLater(HttpRequestId id, const HttpResponse& response);
    void deliver(HttpRequestId id, const HttpResponse& response);
    void giveUp(HttpRequestId id, Milliseconds timeout);

    std::shared_ptr<HttpTransport> _transport;
    std::map<HttpRequestId, Waiting> _waiting;
    HttpRequestId _lastId = 0;
};

}  // namespace platform
