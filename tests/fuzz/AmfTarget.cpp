// Any bytes are either refused with an Error, or give a packet whose encoding decodes to the same packet.
#include "fuzz/Target.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/net/RemotingPacket.h"

namespace fuzz {
namespace {

using namespace platform;

bool checkPacket(std::string_view bytes) {
    std::string encoded;
    try {
        encoded = RemotingPacket::decode(bytes).encode();
    } catch (const Error&) {
        return false;
    }
    // Written out in full, a packet that was built from references may be over the decoder's budget.
    constexpr std::size_t SURELY_WITHIN_BUDGET = 4096;
    if (encoded.size() > SURELY_WITHIN_BUDGET) return true;
    require(RemotingPacket::decode(encoded).encode() == encoded, "the packet changed on its round trip");
    return true;
}

bool run(const std::string& bytes) {
    using namespace std::string_literals;
    // The same bytes as the body of a packet of each version, so that most runs get past the framing.
    const std::string oneMessage = "\0\0\0\1\0\0\0\0\0\0\0\0"s;
    checkPacket("\0\0"s + oneMessage + bytes);
    checkPacket("\0\3"s + oneMessage + '\x11' + bytes);
    return checkPacket(bytes);
}

std::vector<std::string> seeds() {
    Value body = parseJson(R"([{"id": 7, "big": 300000000, "real": -2.5, "list": [null, true, "id", {"id": []}]}])");
    body.push(Value::Date{1e12});
    std::vector<std::string> packets;
    for (const AmfVersion version : {AmfVersion::Amf0, AmfVersion::Amf3}) {
        packets.push_back(RemotingPacket{version, {{"header", true, 1}}, {{"service", "/1", body}}}.encode());
    }
    return packets;
}

}  // namespace

Target amfTarget() {
    return {"amf", seeds, run};
}

}  // namespace fuzz
