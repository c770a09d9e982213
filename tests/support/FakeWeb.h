/// Stands for the network: HTTP requests are answered in this process, and can be made to fail or to wait.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace support {

class FakeWeb final : public platform::HttpTransport {
public:
    using Handler = std::function<platform::HttpResponse(const platform::HttpRequest&)>;

    /// A new web that carries the requests of the current world.
    static std::shared_ptr<FakeWeb> install();

    /// What an unreachable server gives.
    static platform::HttpResponse refused();

    /// The longest matching prefix of the address wins; an address without a route is refused.
    void route(std::string prefix, Handler handler) { _routes[std::move(prefix)] = std::move(handler); }
    void serve(std::string url, std::string body);

    /// The next request gets `response` and never reaches its handler.
    void failNext(platform::HttpResponse response = refused()) { _faults.push_back({std::move(response), false}); }

    /// The next request is handled, but its answer is lost on the way back.
    void loseNextAnswer() { _faults.push_back({refused(), true}); }

    /// Requests wait, unhandled, from `hold` until `release`.
    void hold() { _holding = true; }
    void release();

    /// Requests to addresses that start with `prefix` are taken and never answered, as by a host that stalls.
    void stall(std::string prefix) { _stalled.push_back(std::move(prefix)); }

    void start(platform::HttpRequestId id, const platform::HttpRequest& request, platform::HttpCallback done) override;
    void cancel(platform::HttpRequestId id) override { _held.erase(id); }

    /// The address of every request so far.
    std::vector<std::string> requested;

private:
    struct Fault {
        platform::HttpResponse response;
        bool afterHandling;
    };

    platform::HttpResponse answer(const platform::HttpRequest& request);
    platform::HttpResponse handle(const platform::HttpRequest& request);

    std::map<std::string, Handler, std::greater<>> _routes;
    std::deque<Fault> _faults;
    std::map<platform::HttpRequestId, std::function<void()>> _held;
    std::vector<std::string> _stalled;
    bool _holding = false;
};

}  // namespace support
