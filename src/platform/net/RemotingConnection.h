/// Remote procedure calls: one AMF packet in one HTTP POST for each.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RemotingPacket.h"

namespace platform {

/// Tells that a call got neither a result nor a fault.
class RemotingErrorEvent : public Event {
public:
    /// The answer is no AMF packet. The detail is the decoder's message.
    static constexpr std::string_view ASYNC_ERROR = "asyncError";
    /// The server was not reached, or hung up. The detail is the error's number.
    static constexpr std::string_view IO_ERROR = "ioError";
    /// The server answered with an HTTP error. The detail is a code such as "HTTP 500".
    static constexpr std::string_view NET_STATUS = "netStatus";
    /// The packet holds nothing for the call. The detail is the level "error".
    static constexpr std::string_view STATUS = "status";
    /// The address or the server's certificate is not trusted. The detail is the error's number.
    static constexpr std::string_view SECURITY_ERROR = "securityError";

    RemotingErrorEvent(std::string_view type, int number, std::string text)
        : Event(type), callNumber(number), detail(std::move(text)) {}

    int callNumber;
    std::string detail;
};

class RemotingConnection : public EventDispatcher {
public:
    struct Responder {
        Callback<void(const Value& result)> onResult;
        Callback<void(const std::string& faultText)> onFault;
    };

    /// Sets the gateway of the calls to come.
    void connect(std::string url) { _url = std::move(url); }
    void setEncoding(AmfVersion version) { _encoding = version; }

    /// Answers the call's number. Exactly one of a result, a fault and a RemotingErrorEvent follows, in a later turn,
    /// unless the call is cancelled first.
    int call(std::string_view method, Value::List arguments, Responder responder);

    /// Stops the transfer of a call that is still under way: neither a result, nor a fault, nor a report of it follows.
    /// A call that is over, or an unknown number, is ignored.
    void cancel(int callNumber);

    ~RemotingConnection() override;

private:
    void onResponse(int callNumber, const Responder& responder, const HttpResponse& response);
    void report(std::string_view type, int callNumber, std::string detail);

    std::string _url;
    AmfVersion _encoding = AmfVersion::Amf3;
    int _lastCallNumber = 0;
    /// The transfers under way, by call number.
    std::map<int, HttpRequestId> _transfers;
};

}  // namespace platform
