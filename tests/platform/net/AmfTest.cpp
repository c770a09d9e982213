/*
 * Checks the reading and writing of AMF0 and AMF3 values and of the remoting packets that carry
 * them. Tables set bytes in hex against JSON: bytesOf() and parseJson() turn the two into things
 * that can be compared, and read() decodes in between. Further tests cut packets short, feed in
 * broken or endlessly nested data and expect a certain error, and hand finished packets to tshark
 * as a decoder that shares no code with this one.
 */
#include <cstdlib>

#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/net/RemotingPacket.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using enum AmfVersion;
using testing::HasSubstr;

std::string bytesOf(std::string_view hex) {
    std::string bytes;
    // Needs exactly one space between pairs: an empty piece would make std::stoi throw.
    for (const std::string& pair : split(hex, " ")) bytes.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
    return bytes;
}

Value read(std::string_view bytes, AmfVersion version) {
    ByteReader input(bytes);
    // A new budget for each value, so the examples of a table do not draw on one another's.
    AmfBudget budget;
    return readAmf(input, version, budget);
}

RemotingPacket callWith(AmfVersion version, const Value& argument) {
    // The body of a call is the list of its arguments, so a single argument is wrapped in a list.
    return {.version = version, .messages = {{"farm.Sow", "/1", Value::list({argument})}}};
}

struct Example {
    AmfVersion version;
    const char* hex;
    // JSON of the expected value, or, in the table of refused values, a part of the error message.
    const char* json;
};

TEST(Amf, WritesAndReadsKnownBytes) {
    // The AMF3 integers stand at the edges of their lengths. Each of the first three bytes carries
    // 7 bits and a flag that more follow, so 81 00 is 1 * 128 + 0; a fourth byte carries 8, which
    // makes 29 bits with the sign. 268435455 is the largest that fits, and one more is written as
    // a double. The second "é" is a reference to the first string, while the empty string takes no
    // number in that count.
    const Example examples[] = {
        {Amf3, "04 7F", "127"},
        {Amf3, "04 81 00", "128"},
        {Amf3, "04 81 80 00", "16384"},
        {Amf3, "04 FF FF 7F", "2097151"},
        {Amf3, "04 80 C0 80 00", "2097152"},
        {Amf3, "04 BF FF FF FF", "268435455"},
        {Amf3, "05 41 B0 00 00 00 00 00 00", "268435456"},
        {Amf3, "04 FF FF FF FF", "-1"},
        {Amf3, "04 C0 80 80 00", "-268435456"},
        {Amf3, "09 07 01 06 05 C3 A9 06 01 06 00", R"(["é", "", "é"])"},
        {Amf3, "09 05 01 0A 0B 01 03 61 03 01 0A 0B 01 00 01 01", R"([{"a": true}, {"a": null}])"},
        {Amf0, "03 00 01 61 00 3F F8 00 00 00 00 00 00 00 00 09", R"({"a": 1.5})"},
        {Amf0, "0A 00 00 00 03 01 00 05 02 00 01 78", R"([false, null, "x"])"},
    };
    for (const auto& [version, hex, json] : examples) {
        ByteWriter output;
        (version == Amf3 ? writeAmf3 : writeAmf0)(output, parseJson(json));
        EXPECT_EQ(output.bytes(), bytesOf(hex)) << json;
        // Equal bytes alone would only test the writer, so the same example is read back too.
        EXPECT_EQ(read(bytesOf(hex), version), parseJson(json));
    }
}

TEST(Amf, ReadsFormsThatOnlyPeersWrite) {
    // These are only read, as the writer has other forms for such values. The cases include a
    // class whose member names are given once and reused, an array with both a named and a
    // numbered entry, and a key that comes twice, where the later value wins. Undefined reads as
    // null, and an AMF0 value may switch to AMF3 inside.
    const Example examples[] = {
        {Amf3, "09 07 01 0A 13 03 50 03 78 04 01 0A 01 04 02 0A 02", R"([{"x": 1}, {"x": 2}, {"x": 1}])"},
        {Amf3, "09 03 03 6B 04 01 01 04 02", R"({"k": 1, "0": 2})"},
        {Amf3, "09 05 01 0B 09 3C 61 2F 3E 0B 02", R"(["<a/>", "<a/>"])"},
        {Amf3, "0D 03 00 FF FF FF FE", "[-2]"},
        {Amf3, "0A 0B 01 03 61 04 01 00 04 02 01", R"({"a": 2})"},
        {Amf0, "0A 00 00 00 02 08 00 00 00 01 00 01 61 06 00 00 09 07 00 01", R"([{"a": null}, {"a": null}])"},
        {Amf0, "10 00 01 50 00 01 61 11 04 05 00 00 09", R"({"a": 5})"},
    };
    for (const auto& [version, hex, json] : examples) EXPECT_EQ(read(bytesOf(hex), version), parseJson(json));
}

/// A packet of AMF0 with one message whose body has the bytes `hex`.
std::string packetWith(std::string_view target, std::string_view returnAddress, std::string_view hex) {
    ByteWriter output;
    // Version 0, no headers, one message.
    output.u16(0);
    output.u16(0);
    output.u16(1);
    output.shortText(target);
    output.shortText(returnAddress);
    // The length of the body, given as unknown, so that the examples need not count their bytes.
    output.u32(0xFFFFFFFF);
    output.append(bytesOf(hex));
    return output.bytes();
}

TEST(Amf, ReferencesCountObjectsAsOtherClientsWriteThem) {
    // In a call, the array of the arguments is no object that a reference names; in an answer, the body is one.
    constexpr auto FIRST = "00 05 66 69 72 73 74 03 00 01 6E 00 3F F0 00 00 00 00 00 00 00 00 09";
    constexpr auto SECOND = "00 06 73 65 63 6F 6E 64 03 00 01 6E 00 40 00 00 00 00 00 00 00 00 00 09";
    // Reference 1. In the call that uses it the outer object is number 0 and "first" number 1, so
    // it yields {"n": 1}. Had the array of arguments been counted, 1 would be the outer object
    // itself.
    constexpr auto AGAIN = "00 05 61 67 61 69 6E 07 00 01";
    const std::tuple<const char*, const char*, std::string, const char*> messages[] = {
        {"vostrane.Proxy", "/1", fmt::format("0A 00 00 00 01 03 {} {} {} 00 00 09", FIRST, SECOND, AGAIN),
         R"([{"first": {"n": 1}, "second": {"n": 2}, "again": {"n": 1}}])"},
        {"vostrane.Proxy", "/1",
         "0A 00 00 00 03 03 00 01 6E 00 3F F0 00 00 00 00 00 00 00 00 09 03 00 01 6E 00 40 00 00 00 00 00 00 00 00 "
         "00 09 07 00 00",
         R"([{"n": 1}, {"n": 2}, {"n": 1}])"},
        {"/1/onResult", "null", "0A 00 00 00 02 03 00 01 6E 00 3F F0 00 00 00 00 00 00 00 00 09 07 00 01",
         R"([{"n": 1}, {"n": 1}])"},
    };
    // The target and the return address are all that tells a call from an answer here; the packets
    // are otherwise built alike.
    for (const auto& [target, returnAddress, hex, json] : messages) {
        EXPECT_EQ(RemotingPacket::decode(packetWith(target, returnAddress, hex)).messages.at(0).body, parseJson(json))
            << target << " " << hex;
    }
    // A call whose only argument is reference 0. The array of arguments has no number and no
    // object came before, so there is nothing to refer to.
    EXPECT_ERROR(RemotingPacket::decode(packetWith("vostrane.Proxy", "/1", "0A 00 00 00 01 07 00 00")),
                 "names nothing");
}

TEST(Amf, PacketsSurviveTheRoundTripAndNoPrefixOfOneDecodes) {
    const Value small = Value::map({{"date", Value::Date{1.7e12}},
                                    {"bytes", Value::Bytes{0, 255}},
                                    {"grid", Value::list({Value::list({-0.25, "été"}), Value::map()})}});
    for (const AmfVersion version : {Amf0, Amf3}) {
        RemotingPacket packet = callWith(version, small);
        packet.headers.push_back({"locale", true, "fr"});
        const std::string bytes = packet.encode();
        // Starts with the empty string and stops one byte short of the whole packet.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_ERROR(RemotingPacket::decode(bytes.substr(0, size)), "truncated");
        }
        // Longer than the 65,535 bytes that a 16-bit length can tell, so AMF0 needs its long form
        // of string. Added after the loop above, which would otherwise run through 70,000 more
        // prefixes.
        packet.messages.push_back(packet.messages[0].result(std::string(70'000, 'x')));
        EXPECT_EQ(RemotingPacket::decode(packet.encode()), packet);
    }
}

TEST(Amf, RefusesHostileValues) {
    // A list or object that contains itself has no finished value to refer to yet. The huge counts
    // are followed by next to no data and must end as "truncated".
    const Example examples[] = {
        {Amf3, "09 03 01 09 00", "refers to itself"},
        {Amf0, "03 00 01 61 07 00 00 00 00 09", "refers to itself"},
        {Amf3, "06 08", "names nothing"},
        {Amf3, "0A 05", "names nothing"},
        {Amf3, "09 FF FF FF FF 01", "truncated"},
        {Amf3, "0C FF FF FF FF", "truncated"},
        {Amf3, "0A FF FF FF F3 01", "truncated"},
        {Amf0, "0A FF FF FF FF", "truncated"},
        {Amf0, "0C FF FF FF FF", "truncated"},
        {Amf3, "06 03 FF", "not UTF-8"},
        {Amf3, "0A 07 03 50", "encoding of its own"},
        {Amf0, "04", "unknown AMF0 marker"},
    };
    for (const auto& example : examples) EXPECT_ERROR(read(bytesOf(example.hex), example.version), example.json);

    std::string nested;
    // Each level is a list of one element, the next list. Depth has to be limited by the reader
    // itself, since three bytes a level could otherwise use up the stack.
    for (int level = 0; level < 100'000; ++level) nested += bytesOf("09 03 01");
    EXPECT_ERROR(read(nested, Amf3), "nested deeper");
}

TEST(Amf, ReferencesCannotMultiplyWithoutEnd) {
    // Each list holds the one before it twice: 2^40 leaves in 300 bytes.
    constexpr int LISTS = 40;
    // The outer list has LISTS + 1 elements, the first of them empty. Counts and references are
    // doubled, with the low bit set for a count, so 41 elements give 83. Both must stay below 128
    // to fit one byte, which allows LISTS up to 62.
    std::string bomb = {0x09, 2 * (LISTS + 1) + 1, 0x01, 0x09, 0x01, 0x01};
    // The outer list is object 0 and the empty one object 1, so references run from 2 to 80. Seven
    // bytes a round and the six above make 286.
    for (char previous = 2; previous <= 2 * LISTS; previous += 2)
        bomb += {0x09, 0x05, 0x01, 0x09, previous, 0x09, previous};
    EXPECT_ERROR(read(bomb, Amf3), "too large");
}

/// What Wireshark's dissector reads in the packet, sent as the body of an HTTP request.
std::string dissect(const RemotingPacket& packet) {
    const std::string body = packet.encode();
    // The content type and port 80 below lead tshark to read the body as AMF inside HTTP.
    const std::string request =
        fmt::format("POST /gateway HTTP/1.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
                    RemotingPacket::CONTENT_TYPE, body.size(), body);
    std::string dump = "000000";
    // Taken as unsigned, because a negative char would not print as two hex digits.
    for (const unsigned char byte : request) dump += fmt::format(" {:02x}", byte);

    const support::TemporaryFolder folder;
    writeFile(folder.path() / "dump.txt", dump + "\n");
    // The brackets send the output of both tools to read.txt, so if either fails or is not
    // installed, its message appears in the failed check.
    const std::string command = fmt::format(
        "cd '{}' && (text2pcap -q -T 40000,80 dump.txt call.pcap && tshark -r call.pcap -O amf) >read.txt 2>&1",
        folder.path().string());
    const int status = std::system(command.c_str());
    const std::string report = readFile(folder.path() / "read.txt");
    EXPECT_EQ(status, 0) << report;
    return report;
}

TEST(Amf, AnIndependentDecoderReadsOurPackets) {
    // "method" and "BuyItem" come twice, so AMF3 writes the second ones as references. The 77
    // after the last of them is read correctly only if the decoder is still in step.
    const Value order = Value::map({{"method", "BuyItem"},
                                    {"sending", false},
                                    {"args", Value::map({{"method", "Récolte"}, {"price", 2.5}, {"coins", 300'000}})},
                                    {"last", Value::list({"BuyItem", 77})}});
    for (const AmfVersion version : {Amf0, Amf3}) {
        const std::string report = dissect(callWith(version, order));
        for (const char* expected :
             {"Target URI: farm.Sow", "Response URI: /1", "BuyItem", "Récolte", ": 2.5", ": 300000", ": 77", "coins"}) {
            EXPECT_THAT(report, HasSubstr(expected));
        }
        // tshark marks what it cannot follow as malformed and still exits with 0, so the status
        // alone is not enough.
        EXPECT_THAT(report, testing::Not(HasSubstr("Malformed")));
    }
}

}  // namespace
}  // namespace platform
