/*
 * Sends each remoting call as a packet of one message in its own HTTP request, and sorts the
 * reply. A result or fault goes to the call's Responder; everything else becomes a
 * RemotingErrorEvent. The call number ties it together: it keys the transfer for cancel and forms
 * the address by which the reply is recognised.
 */
#include "platform/net/RemotingConnection.h"

#include "platform/core/Error.h"

namespace platform {

namespace {

std::string returnAddress(int callNumber) {
    return "/" + std::to_string(callNumber);
}

/// Gateways name the text of a fault in either of two ways.
std::string faultText(const Value& fault) {
    // If a fault has both, "description" wins; with neither, the whole value is turned into text.
    for (const char* key : {"description", "faultString"}) {
        if (fault.has(key)) return fault[key].toText();
    }
    return fault.toText();
}

}  // namespace

int RemotingConnection::call(std::string_view method, Value::List arguments, Responder responder) {
    const int number = ++_lastCallNumber;
    RemotingPacket packet{.version = _encoding};
    packet.messages.push_back({std::string(method), returnAddress(number), std::move(arguments)});
    const auto done = [this, number, responder = std::move(responder)](const HttpResponse& response) {
        onResponse(number, responder, response);
    };
    // The entry is stored after send returns, which works because send never calls back before
    // that. An earlier callback would erase nothing and leave a stale entry behind.
    _transfers[number] = HttpClient::getInstance().send(
        {_url, packet.encode(), std::string(RemotingPacket::CONTENT_TYPE)}, {this, done});
    return number;
}

void RemotingConnection::cancel(int callNumber) {
    const auto transfer = _transfers.extract(callNumber);
    if (transfer.empty()) return;
    // The client singleton may no longer exist, for instance when connections are destroyed late;
    // then there is nothing to cancel.
    if (auto* http = findSingleton<HttpClient>()) http->cancel(transfer.mapped());
}

RemotingConnection::~RemotingConnection() {
    while (!_transfers.empty()) cancel(_transfers.begin()->first);
}

void RemotingConnection::onResponse(int callNumber, const Responder& responder, const HttpResponse& response) {
    using Report = RemotingErrorEvent;
    // Comes first, so that cancelling this call from a responder or an event listener has no
    // effect.
    _transfers.erase(callNumber);
    if (response.failure != HttpResponse::Failure::None) {
        const auto type = response.failure == HttpResponse::Failure::Io ? Report::IO_ERROR : Report::SECURITY_ERROR;
        return report(type, callNumber, std::to_string(response.errorId));
    }
    // Checked before decoding, since the body of a 404 or 500 need not be a packet.
    if (!response.ok()) return report(Report::NET_STATUS, callNumber, response.problem());

    RemotingPacket packet;
    try {
        packet = RemotingPacket::decode(response.body);
    } catch (const Error& error) {
        return report(Report::ASYNC_ERROR, callNumber, error.what());
    }
    const std::string address = returnAddress(callNumber);
    for (const RemotingMessage& message : packet.messages) {
        // The first message addressed to this call settles it, and later ones are ignored. For
        // call 3 the address is "/3".
        if (message.isResultFor(address)) return responder.onResult(message.body);
        if (message.isFaultFor(address)) return responder.onFault(faultText(message.body));
    }
    // The packet was readable but held neither a result nor a fault for this call.
    report(Report::STATUS, callNumber, "error");
}

void RemotingConnection::report(std::string_view type, int callNumber, std::string detail) {
    dispatchEvent(RemotingErrorEvent(type, callNumber, std::move(detail)));
}

}  // namespace platform
