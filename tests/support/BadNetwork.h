/// Lies between the game and its web, and spoils one call to the game server.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Timer.h"
#include "support/FakeWeb.h"

namespace support {

enum class Fault {
    /// The server never sees the call.
    RequestLost,
    /// As a lost request, but reported at once; the requests that follow fail too, until `repair`.
    Outage,
    /// As a lost request, but the transport reports it after the client has given up.
    FailsLate,
    /// The server does not run the call, and answers with a remoting fault or with an "error".
    ServerFault,
    Refusal,

    // With all of these the server has run the call.

    AnswerLost,
    /// The answer comes before the client gives up, or after.
    AnswerSlow,
    AnswerLate,
    CutShort,
    /// The payload is missing, or is a text.
    EmptyPayload,
    WrongPayload,
};

class BadNetwork final : public platform::HttpTransport, public platform::Object {
public:
    /// Longer than any answer is delayed, and than the client waits for one.
    static constexpr platform::Milliseconds LONGEST_DELAY = 21'000;

    /// Carries the requests of the current world, and spoils the next call of `method`.
    static std::shared_ptr<BadNetwork> install(std::shared_ptr<FakeWeb> web, std::string_view method, Fault fault);

    bool hasStruck() const { return _hasStruck; }
    bool isDown() const { return _isDown; }
    void repair() { _isDown = false; }

    void start(platform::HttpRequestId id, const platform::HttpRequest& request, platform::HttpCallback done) override;
    void cancel(platform::HttpRequestId id) override { _web->cancel(id); }

private:
    void strike(platform::HttpRequestId id, const platform::HttpRequest& request, const platform::HttpCallback& done);
    void spoilAnswer(platform::HttpResponse response, const platform::HttpCallback& done);

    std::shared_ptr<FakeWeb> _web;
    std::string _method;
    Fault _fault = Fault::RequestLost;
    bool _hasStruck = false;
    bool _isDown = false;
    platform::Timer _delay;
};

}  // namespace support
