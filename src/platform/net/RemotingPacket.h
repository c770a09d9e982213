/// The packet that carries remote calls, or their answers, in the body of an HTTP message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Amf.h"

namespace platform {

struct RemotingHeader {
    std::string name;
    bool mustUnderstand = false;
    Value value;

    bool operator==(const RemotingHeader&) const = default;
};

/// A call has the method as its target, a return address such as "/1" and the list of its arguments as its body.
/// Its answer has that address followed by "/onResult" or "/onStatus" as its target.
struct RemotingMessage {
    std::string target;
    std::string returnAddress;
    Value body;

    RemotingMessage result(Value answer) const;
    RemotingMessage fault(std::string_view code, std::string_view description) const;

    bool isCall() const { return returnAddress.starts_with('/'); }
    bool isResultFor(std::string_view address) const;
    bool isFaultFor(std::string_view address) const;

    bool operator==(const RemotingMessage&) const = default;
};

struct RemotingPacket {
    static constexpr std::string_view CONTENT_TYPE = "application/x-amf";

    AmfVersion version = AmfVersion::Amf3;
    std::vector<RemotingHeader> headers;
    std::vector<RemotingMessage> messages;

    /// Throws an Error when the bytes are not one whole packet.
    static RemotingPacket decode(std::string_view bytes);
    std::string encode() const;

    bool operator==(const RemotingPacket&) const = default;
};

}  // namespace platform
