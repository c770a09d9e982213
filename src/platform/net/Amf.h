/// Values to and from the two versions of the Action Message Format.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/Value.h"
#include "platform/net/ByteStream.h"

namespace platform {

/// The numbers are those that open a remoting packet.
enum class AmfVersion : std::uint16_t { Amf0 = 0, Amf3 = 3 };

/// What a decoder may build. References let a few bytes stand for a huge tree, so the input's size is no bound.
class AmfBudget {
public:
    static constexpr std::size_t MAX_BYTES = std::size_t{32} << 20;
    static constexpr int MAX_DEPTH = 64;

    /// Throws an Error once more than MAX_BYTES have been spent.
    void spend(std::size_t bytes);

private:
    std::size_t _spent = 0;
};

/// Reads one value with reference tables of its own; an AMF0 value may switch to AMF3. A reference gives a copy, so a
/// value that holds itself is an error, like anything truncated, too deep or over the budget. Undefined reads as null,
/// XML as text, and a typed object as the map of its members.
Value readAmf(ByteReader& input, AmfVersion version, AmfBudget& budget);

/// The same for the body of a remote call, which is the list of its arguments. Other clients count objects for
/// their references from the first argument on, not from the array that holds them, so neither does this.
Value readAmf0Arguments(ByteReader& input, AmfBudget& budget);

/// AMF0 has no byte array: it switches to AMF3 for one.
void writeAmf0(ByteWriter& output, const Value& value);
void writeAmf3(ByteWriter& output, const Value& value);

/// A list as an AMF0 array whose items each switch to AMF3 and share their tables: the arguments of a remote call.
void writeAmf3Arguments(ByteWriter& output, const Value::List& arguments);

/// One value that switches from AMF0 to AMF3.
void writeSwitchedAmf3(ByteWriter& output, const Value& value);

}  // namespace platform
