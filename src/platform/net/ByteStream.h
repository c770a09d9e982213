/// Big-endian reading and writing of bytes held in a string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Every read past the end throws an Error.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(unsignedOf(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(unsignedOf(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(unsignedOf(4)); }
    double real();
    std::string_view take(std::size_t count);

    /// Bytes after their 16-bit count.
    std::string_view shortText() { return take(u16()); }

    std::size_t remaining() const { return _bytes.size() - _position; }

private:
    std::uint64_t unsignedOf(std::size_t width);

    std::string_view _bytes;
    std::size_t _position = 0;
};

/// A number that does not fit its width throws an Error.
class ByteWriter {
public:
    void u8(std::uint64_t number) { unsignedOf(1, number); }
    void u16(std::uint64_t number) { unsignedOf(2, number); }
    void u32(std::uint64_t number) { unsignedOf(4, number); }
    void real(double number);
    void append(std::string_view bytes) { _bytes += bytes; }
    void shortText(std::string_view text);

    const std::string& bytes() const { return _bytes; }

private:
    void unsignedOf(std::size_t width, std::uint64_t number);

    std::string _bytes;
};

}  // namespace platform
