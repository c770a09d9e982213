#include "platform/net/HttpClient.h"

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
    const HttpRequestId id = ++_lastId;
    _waiting.emplace(id, std::move(done));
    if (!isWebAddress(request.url)) {
        deliverLater(id, {.failure = HttpResponse::Failure::Security,
                          .errorText = "not an http or https address: " + request.url});
        return id;
    }
    if (!_transport) _transport = create<CurlTransport>();
    _transport->start(id, request, {this, [this, id](const HttpResponse& response) { deliverLater(id, response); }});
    return id;
}

void HttpClient::cancel(HttpRequestId id) {
    if (_waiting.erase(id) > 0 && _transport) _transport->cancel(id);
}

void HttpClient::deliverLater(HttpRequestId id, const HttpResponse& response) {
    const auto deliver = [this, id, response] {
        if (const auto waiting = _waiting.extract(id)) waiting.mapped()(response);
    };
    EventLoop::getInstance().post({this, deliver});
}

}  // namespace platform
