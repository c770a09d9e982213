/*
 * Keeps a record of each request until its outcome is delivered, and that record decides whether
 * the callback still runs. Answers and refused addresses go through deliverLater, which posts a
 * task that calls deliver; an expired deadline reaches deliver through giveUp. Whichever comes
 * first extracts the record, and the others find none and do nothing.
 */
#include "platform/net/HttpClient.h"

#include <fmt/core.h>

#include "platform/core/EventLoop.h"
#include "platform/core/Text.h"
#include "platform/net/CurlTransport.h"

namespace platform {

std::string HttpResponse::problem() const {
    return failure == Failure::None ? "HTTP " + std::to_string(status) : errorText;
}

bool HttpClient::isWebAddress(std::string_view url) {
    const std::string lower = toLowerCase(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

HttpRequestId HttpClient::send(const HttpRequest& request, HttpCallback done) {
    // The tasks of a request are its requester's work, and end with it; so may its record.
    std::erase_if(_waiting, [](const auto& each) { return !each.second.done.owner().alive(); });
    // Counts from 1, so 0 is never the id of a request.
    const HttpRequestId id = ++_lastId;
    const Owner requester = done.owner().orElse(this);
    Waiting& waiting = _waiting[id] = {std::move(done), requester, std::nullopt};
    if (!isWebAddress(request.url)) {
        // Posted like any answer, so the callback does not run before the caller has the id.
        deliverLater(id, {.failure = HttpResponse::Failure::Security,
                          .errorText = "not an http or https address: " + request.url});
        return id;
    }
    if (request.timeout > 0) {
        waiting.deadline = EventLoop::getInstance().postAfter(
            request.timeout, {requester, [this, self = Owner(this), id, timeout = request.timeout] {
                                  // The task belongs to the requester, who may outlive this
                                  // client, so the client is checked before its pointer is used.
                                  if (self.alive()) giveUp(id, timeout);
                              }});
    }
    if (!_transport) _transport = create<CurlTransport>();
    _transport->start(id, request, {this, [this, id](const HttpResponse& response) { deliverLater(id, response); }});
    return id;
}

void HttpClient::cancel(HttpRequestId id) {
    // With the record gone, an answer already posted but not yet delivered is dropped too.
    const auto waiting = _waiting.extract(id);
    if (waiting.empty()) return;
    if (waiting.mapped().deadline) EventLoop::getInstance().cancel(*waiting.mapped().deadline);
    if (_transport) _transport->cancel(id);
}

void HttpClient::giveUp(HttpRequestId id, Milliseconds timeout) {
    const auto found = _waiting.find(id);
    if (found == _waiting.end()) return;
    // The deadline's own task is running now, so deliver must not try to cancel it.
    found->second.deadline.reset();
    if (_transport) _transport->cancel(id);
    deliver(id, {.failure = HttpResponse::Failure::Io,
                 .errorId = HttpResponse::TIMED_OUT,
                 .errorText = fmt::format("no answer within {} ms", timeout)});
}

// As the requester's own task, so that if it throws the requester hears of it (see Object::onOwnWorkFailed).
void HttpClient::deliverLater(HttpRequestId id, const HttpResponse& response) {
    const auto waiting = _waiting.find(id);
    if (waiting == _waiting.end()) return;
    // The response is copied into the task, because the transport's reference need not last until
    // then.
    EventLoop::getInstance().post({waiting->second.requester, [this, self = Owner(this), id, response] {
                                       if (self.alive()) deliver(id, response);
                                   }});
}

void HttpClient::deliver(HttpRequestId id, const HttpResponse& response) {
    // Extracted before the call, so the callback may send or cancel requests, even this one,
    // without touching the entry in use.
    auto waiting = _waiting.extract(id);
    if (waiting.empty()) return;
    if (waiting.mapped().deadline) EventLoop::getInstance().cancel(*waiting.mapped().deadline);
    waiting.mapped().done(response);
}

}  // namespace platform
