/*
 * Stands as the HTTP client's transport in front of the fake web, and passes requests on until the
 * first call of the chosen method. That call meets the fault, either before the web sees it or on
 * the way back with its answer. Later requests pass through again, unless an outage still holds.
 */
#include "support/BadNetwork.h"

#include "platform/net/RemotingPacket.h"

namespace support {

using namespace platform;

namespace {

constexpr Milliseconds SLOW = 10'000;
constexpr Milliseconds LATE = 20'000;

RemotingMessage callOf(const HttpRequest& request) {
    return RemotingPacket::decode(*request.body).messages.at(0);
}

HttpResponse responseOf(const RemotingMessage& message) {
    return {HttpResponse::OK, RemotingPacket{.messages = {message}}.encode()};
}

HttpResponse refusalOf(const RemotingMessage& call) {
    // The remoting call itself succeeds here; the error sits inside the payload, next to the id of
    // the call.
    return responseOf(
        call.result(Value::map({{"id", call.body[0]["id"]}, {"response", Value::map({{"error", "busy"}})}})));
}

HttpResponse withPayload(const HttpResponse& response, Value payload) {
    RemotingMessage answer = RemotingPacket::decode(response.body).messages.at(0);
    answer.body.set("response", std::move(payload));
    return responseOf(answer);
}

}  // namespace

std::shared_ptr<BadNetwork> BadNetwork::install(std::shared_ptr<FakeWeb> web, std::string_view method, Fault fault) {
    auto network = std::make_shared<BadNetwork>();
    network->_web = std::move(web);
    network->_method = method;
    network->_fault = fault;
    HttpClient::getInstance().setTransport(network);
    return network;
}

void BadNetwork::start(HttpRequestId id, const HttpRequest& request, HttpCallback done) {
    if (_isDown) return done(FakeWeb::refused());
    // The body is tested before callOf, which dereferences it.
    if (_hasStruck || !request.body || callOf(request).body[0]["method"] != _method) {
        return _web->start(id, request, std::move(done));
    }
    // Set before the strike, because done may run inside it and send another request, which must
    // pass.
    _hasStruck = true;
    strike(id, request, done);
}

void BadNetwork::strike(HttpRequestId id, const HttpRequest& request, const HttpCallback& done) {
    switch (_fault) {
        // Here done is never called, so the client has only its own timeout to end the wait.
        case Fault::RequestLost: return;
        case Fault::Outage: _isDown = true; return done(FakeWeb::refused());
        case Fault::FailsLate: return _delay.startOnce(LATE, {this, [done] { done(FakeWeb::refused()); }});
        case Fault::ServerFault: return done(responseOf(callOf(request).fault("Server.Failure", "out of order")));
        case Fault::Refusal: return done(refusalOf(callOf(request)));
        default:
            _web->start(id, request, {this, [this, done](const HttpResponse& answer) { spoilAnswer(answer, done); }});
    }
}

void BadNetwork::spoilAnswer(HttpResponse response, const HttpCallback& done) {
    switch (_fault) {
        case Fault::AnswerSlow:
        case Fault::AnswerLate:
            return _delay.startOnce(_fault == Fault::AnswerSlow ? SLOW : LATE, {this, [=] { done(response); }});
        // The status stays as it was and only the body shrinks: 101 bytes become 50.
        case Fault::CutShort: response.body.resize(response.body.size() / 2); return done(response);
        case Fault::EmptyPayload: return done(withPayload(response, {}));
        case Fault::WrongPayload: return done(withPayload(response, "maintenance"));
        // AnswerLost ends here: the web has run the call, yet the client sees the same refusal as
        // in an outage.
        default: return done(FakeWeb::refused());
    }
}

}  // namespace support
