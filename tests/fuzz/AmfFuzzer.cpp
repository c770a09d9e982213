// Any bytes are either refused with an Error, or give a packet whose encoding decodes to the same packet.
#include <cstdlib>

#include "platform/core/Error.h"
#include "platform/net/RemotingPacket.h"

namespace {

using namespace platform;

void check(std::string_view bytes) {
    std::string encoded;
    try {
        encoded = RemotingPacket::decode(bytes).encode();
    } catch (const Error&) {
        return;
    }
    // Written out in full, a packet that was built from references may be over the decoder's budget.
    constexpr std::size_t SURELY_WITHIN_BUDGET = 4096;
    if (encoded.size() > SURELY_WITHIN_BUDGET) return;
    if (RemotingPacket::decode(encoded).encode() != encoded) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::string_literals;
    const std::string bytes(data, data + size);
    check(bytes);

    // The same bytes as the body of a packet of each version, so that most runs get past the framing.
    const std::string oneMessage = "\0\0\0\1\0\0\0\0\0\0\0\0"s;
    check("\0\0"s + oneMessage + bytes);
    check("\0\3"s + oneMessage + '\x11' + bytes);
    return 0;
}
