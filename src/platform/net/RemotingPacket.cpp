/*
 * Turns the bytes of an AMF packet into headers and messages and back, and builds the answers to a
 * call. Decoding and encoding follow the same order: the version, the headers, then the messages,
 * with a 16-bit count before each of the two lists. A change to one side therefore needs the same
 * change on the other. A return address that starts with "/" marks a call, and decides how the
 * body is read.
 */
#include "platform/net/RemotingPacket.h"

#include "platform/core/Error.h"

namespace platform {

namespace {

constexpr const char* ON_RESULT = "/onResult";
constexpr const char* ON_STATUS = "/onStatus";
constexpr const char* NO_RETURN_ADDRESS = "null";

AmfVersion readVersion(ByteReader& input) {
    const auto version = AmfVersion{input.u16()};
    if (version != AmfVersion::Amf0 && version != AmfVersion::Amf3) {
        throw Error("not an AMF packet: version {}", static_cast<int>(version));
    }
    return version;
}

/// Peers may give the length as 0 or -1 for "unknown", so the value itself tells where it ends.
Value readBody(ByteReader& input, AmfBudget& budget, bool isArguments = false) {
    input.u32();
    // Reading starts in AMF0 whatever version the packet names.
    return isArguments ? readAmf0Arguments(input, budget) : readAmf(input, AmfVersion::Amf0, budget);
}

void writeBody(ByteWriter& output, const Value& value, AmfVersion version, bool isArguments) {
    // The body is written aside first, because its length goes before it.
    ByteWriter body;
    if (version == AmfVersion::Amf0) {
        writeAmf0(body, value);
    } else if (isArguments) {
        writeAmf3Arguments(body, value.asList());
    } else {
        writeSwitchedAmf3(body, value);
    }
    output.u32(body.bytes().size());
    output.append(body.bytes());
}

}  // namespace

// A call with the return address "/1" is answered to "/1/onResult". The answer's own return
// address has no leading slash, so `isCall` is false for it.
RemotingMessage RemotingMessage::result(Value answer) const {
    return {returnAddress + ON_RESULT, NO_RETURN_ADDRESS, std::move(answer)};
}

RemotingMessage RemotingMessage::fault(std::string_view code, std::string_view description) const {
    return {returnAddress + ON_STATUS, NO_RETURN_ADDRESS,
            Value::map({{"level", "error"}, {"code", code}, {"description", description}})};
}

bool RemotingMessage::isResultFor(std::string_view address) const {
    return target == std::string(address) + ON_RESULT;
}

bool RemotingMessage::isFaultFor(std::string_view address) const {
    return target == std::string(address) + ON_STATUS;
}

RemotingPacket RemotingPacket::decode(std::string_view bytes) {
    ByteReader input(bytes);
    // One budget is shared by all bodies of the packet, not renewed for each.
    AmfBudget budget;
    RemotingPacket packet{.version = readVersion(input)};
    for (int count = input.u16(); count > 0; --count) {
        // Braces evaluate from left to right, which keeps name, flag and value in the order of the
        // bytes.
        packet.headers.push_back({std::string(input.shortText()), input.u8() != 0, readBody(input, budget)});
    }
    for (int count = input.u16(); count > 0; --count) {
        RemotingMessage& message = packet.messages.emplace_back();
        message.target = input.shortText();
        message.returnAddress = input.shortText();
        // `isCall` looks at the return address, so that has to be read before the body.
        message.body = readBody(input, budget, message.isCall());
    }
    if (input.remaining() > 0) throw Error("{} bytes follow the AMF packet", input.remaining());
    return packet;
}

std::string RemotingPacket::encode() const {
    ByteWriter output;
    output.u16(static_cast<std::uint16_t>(version));
    output.u16(headers.size());
    for (const RemotingHeader& header : headers) {
        output.shortText(header.name);
        output.u8(header.mustUnderstand ? 1 : 0);
        writeBody(output, header.value, version, false);
    }
    output.u16(messages.size());
    for (const RemotingMessage& message : messages) {
        output.shortText(message.target);
        output.shortText(message.returnAddress);
        // A call whose body is no list is written as a single value.
        writeBody(output, message.body, version, message.isCall() && message.body.isList());
    }
    return output.bytes();
}

}  // namespace platform
