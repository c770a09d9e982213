/*
 * Reader and writer both go through their own unsignedOf, which handles the byte order and the
 * checks of range; a double travels as its 64 bits.
 */
#include "platform/net/ByteStream.h"

#include <bit>

#include "platform/core/Error.h"

namespace platform {

double ByteReader::real() {
    return std::bit_cast<double>(unsignedOf(sizeof(double)));
}

std::string_view ByteReader::take(std::size_t count) {
    // Comparing with what is left, not adding to the position first, keeps a huge count from
    // overflowing.
    if (count > remaining()) {
        throw Error("truncated data: {} bytes wanted at offset {}, {} left", count, _position, remaining());
    }
    _position += count;
    return _bytes.substr(_position - count, count);
}

std::uint64_t ByteReader::unsignedOf(std::size_t width) {
    std::uint64_t number = 0;
    for (const char byte : take(width)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

void ByteWriter::real(double number) {
    unsignedOf(sizeof(double), std::bit_cast<std::uint64_t>(number));
}

void ByteWriter::shortText(std::string_view text) {
    u16(text.size());
    append(text);
}

void ByteWriter::unsignedOf(std::size_t width, std::uint64_t number) {
    // Shifting a 64-bit number by 64 is undefined, so the full width skips the check. In one byte,
    // 300 >> 8 is 1 and throws.
    if (width < sizeof number && number >> (8 * width) != 0) throw Error("{} does not fit in {} bytes", number, width);
    while (width-- > 0) _bytes.push_back(static_cast<char>(number >> (8 * width)));
}

}  // namespace platform
