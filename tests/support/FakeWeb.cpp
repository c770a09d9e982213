/*
 * Answers HTTP requests without a network. A request is recorded, then either dropped because its
 * address is stalled or stored under its id as a closure; release runs the stored closures, at
 * once unless the web is holding. Each closure makes its answer through the queue of faults first
 * and the routes second.
 */
#include "support/FakeWeb.h"

#include <algorithm>

namespace support {

using namespace platform;

std::shared_ptr<FakeWeb> FakeWeb::install() {
    auto web = std::make_shared<FakeWeb>();
    HttpClient::getInstance().setTransport(web);
    return web;
}

HttpResponse FakeWeb::refused() {
    constexpr int COULD_NOT_CONNECT = 7;
    return {.failure = HttpResponse::Failure::Io, .errorId = COULD_NOT_CONNECT, .errorText = "connection refused"};
}

void FakeWeb::serve(std::string url, std::string body) {
    route(std::move(url), [body = std::move(body)](const HttpRequest&) {
        return HttpResponse{HttpResponse::OK, body};
    });
}

void FakeWeb::release() {
    _holding = false;
    // The map is emptied before the first callback runs, so a callback can start another request
    // without changing the map under this loop.
    for (const auto& [id, complete] : std::exchange(_held, {})) complete();
}

void FakeWeb::start(HttpRequestId id, const HttpRequest& request, HttpCallback done) {
    requested.push_back(request.url);
    if (std::ranges::any_of(_stalled, [&](const std::string& prefix) { return request.url.starts_with(prefix); })) {
        return;
    }
    _held[id] = [this, request, done = std::move(done)] { done(answer(request)); };
    if (!_holding) release();
}

HttpResponse FakeWeb::answer(const HttpRequest& request) {
    if (_faults.empty()) return handle(request);
    const Fault fault = _faults.front();
    // A fault is used up when an answer is made, not when the request comes in.
    _faults.pop_front();
    if (fault.afterHandling) handle(request);
    return fault.response;
}

HttpResponse FakeWeb::handle(const HttpRequest& request) {
    for (const auto& [prefix, handler] : _routes) {
        if (request.url.starts_with(prefix)) return handler(request);
    }
    return refused();
}

}  // namespace support
