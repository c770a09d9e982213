/// The type markers and size limits of the two AMF encodings.
#pragma once

#include <cstdint>

namespace platform::amf0 {

enum Marker : std::uint8_t {
    NUMBER = 0x00,
    BOOLEAN = 0x01,
    STRING = 0x02,
    OBJECT = 0x03,
    NULL_VALUE = 0x05,
    UNDEFINED = 0x06,
    REFERENCE = 0x07,
    ECMA_ARRAY = 0x08,
    OBJECT_END = 0x09,
    STRICT_ARRAY = 0x0A,
    DATE = 0x0B,
    LONG_STRING = 0x0C,
    UNSUPPORTED = 0x0D,
    XML_DOCUMENT = 0x0F,
    TYPED_OBJECT = 0x10,
    SWITCH_TO_AMF3 = 0x11,
};

inline constexpr std::uint32_t MAX_SHORT_STRING = 0xFFFF;

}  // namespace platform::amf0

namespace platform::amf3 {

enum Marker : std::uint8_t {
    UNDEFINED = 0x00,
    NULL_VALUE = 0x01,
    FALSE_VALUE = 0x02,
    TRUE_VALUE = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    XML_DOCUMENT = 0x07,
    DATE = 0x08,
    ARRAY = 0x09,
    OBJECT = 0x0A,
    XML = 0x0B,
    BYTE_ARRAY = 0x0C,
    VECTOR_INT = 0x0D,
    VECTOR_UINT = 0x0E,
    VECTOR_DOUBLE = 0x0F,
    VECTOR_OBJECT = 0x10,
};

/// Integers and counts take 29 bits: seven in each of three bytes that may announce another, eight in the fourth.
inline constexpr std::uint32_t U29_RANGE = 1U << 29;
inline constexpr std::int32_t MAX_INTEGER = U29_RANGE / 2 - 1;
inline constexpr std::int32_t MIN_INTEGER = -MAX_INTEGER - 1;
inline constexpr std::uint8_t MORE_BYTES = 0x80;
inline constexpr std::uint8_t SEVEN_BITS = 0x7F;

/// The low bits of the count that opens a string, an array or an object.
inline constexpr std::uint32_t INLINE_VALUE = 0b0001;
inline constexpr std::uint32_t INLINE_TRAITS = 0b0010;
inline constexpr std::uint32_t EXTERNALIZABLE = 0b0100;
inline constexpr std::uint32_t DYNAMIC = 0b1000;

}  // namespace platform::amf3
