/*
 * Turns a Value tree into AMF0 or AMF3 bytes appended to a ByteWriter. Each write function at the
 * end makes its own Encoder, so the table of texts already written starts empty with every call.
 * amf0Value and amf3Value switch on the type and recurse through lists and maps. AMF0 output
 * passes to AMF3 through switchedValue, and whatever lies below that marker is AMF3 as well.
 */
#include <cmath>
#include <unordered_map>

#include "platform/core/Error.h"
#include "platform/net/Amf.h"
#include "platform/net/AmfMarkers.h"

namespace platform {

namespace {

/// Both encodings end an object with an empty key.
const std::string& checkedKey(const std::string& key) {
    if (key.empty()) throw Error("AMF cannot hold a member with an empty name");
    return key;
}

bool isAmf3Integer(double number) {
    // Minus zero equals zero, so an integer would silently drop its sign; it goes out as a double.
    // NaN fails both range comparisons and ends up there too.
    const bool isMinusZero = number == 0 && std::signbit(number);
    return number >= amf3::MIN_INTEGER && number <= amf3::MAX_INTEGER && number == std::trunc(number) && !isMinusZero;
}

/// Values are trees, so only texts are ever written as references.
class Encoder {
public:
    explicit Encoder(ByteWriter& output) : _output(output) {}

    void amf0Value(const Value& value) {
        using namespace amf0;
        switch (value.type()) {
            case Value::Type::Null: _output.u8(NULL_VALUE); break;
            case Value::Type::Bool:
                _output.u8(BOOLEAN);
                _output.u8(value.asBool() ? 1 : 0);
                break;
            case Value::Type::Number:
                _output.u8(NUMBER);
                _output.real(value.asNumber());
                break;
            case Value::Type::Text: amf0Text(value.asText()); break;
            case Value::Type::List: amf0Array(value.asList(), &Encoder::amf0Value); break;
            case Value::Type::Map: amf0Object(value.asMap()); break;
            // AMF0 has no marker for raw bytes, so this one value is written in AMF3, even in the
            // middle of an AMF0 list or object.
            case Value::Type::Bytes: switchedValue(value); break;
            case Value::Type::Date:
                _output.u8(DATE);
                _output.real(value.asDate().epochMilliseconds);
                // The time zone field that follows an AMF0 date, kept at zero.
                _output.u16(0);
                break;
        }
    }

    // The item writer is a parameter so that the same header can precede plain AMF0 items or items
    // that each switch to AMF3.
    void amf0Array(const Value::List& items, void (Encoder::*writeItem)(const Value&)) {
        _output.u8(amf0::STRICT_ARRAY);
        _output.u32(items.size());
        for (const Value& item : items) (this->*writeItem)(item);
    }

    void switchedValue(const Value& value) {
        _output.u8(amf0::SWITCH_TO_AMF3);
        amf3Value(value);
    }

    void amf3Value(const Value& value) {
        using namespace amf3;
        switch (value.type()) {
            case Value::Type::Null: _output.u8(NULL_VALUE); break;
            case Value::Type::Bool: _output.u8(value.asBool() ? TRUE_VALUE : FALSE_VALUE); break;
            case Value::Type::Number: amf3Number(value.asNumber()); break;
            case Value::Type::Text:
                _output.u8(STRING);
                amf3String(value.asText());
                break;
            case Value::Type::List: amf3Array(value.asList()); break;
            case Value::Type::Map: amf3Object(value.asMap()); break;
            case Value::Type::Bytes:
                _output.u8(BYTE_ARRAY);
                inlineCount(value.asBytes().size());
                for (const std::uint8_t byte : value.asBytes()) _output.u8(byte);
                break;
            case Value::Type::Date:
                _output.u8(DATE);
                // A date has no length; the zero count only carries the bit that says the value
                // follows here and is not a reference.
                inlineCount(0);
                _output.real(value.asDate().epochMilliseconds);
                break;
        }
    }

private:
    void amf0Text(const std::string& text) {
        if (text.size() <= amf0::MAX_SHORT_STRING) {
            _output.u8(amf0::STRING);
            _output.u16(text.size());
        } else {
            _output.u8(amf0::LONG_STRING);
            _output.u32(text.size());
        }
        _output.append(text);
    }

    void amf0Object(const Value::Map& members) {
        _output.u8(amf0::OBJECT);
        for (const auto& [key, member] : members) {
            // The key has a 16-bit length and no long form, so one of more than 65535 bytes
            // throws.
            _output.shortText(checkedKey(key));
            amf0Value(member);
        }
        _output.shortText({});
        _output.u8(amf0::OBJECT_END);
    }

    // Writes the high bits first and leaves out leading groups that are zero. 300 gives high = 2
    // and a rest of 44, so 82 2C.
    void u29(std::size_t number) {
        if (number >= amf3::U29_RANGE) throw Error("{} is too large for AMF3", number);
        // From 2^21 on, the fourth byte is needed and holds eight bits, which moves the split
        // between high and low. All three leading bytes must then appear, even if zero: 2^21
        // becomes 80 C0 80 00.
        const int lastBits = number >> 21 != 0 ? 8 : 7;
        const std::size_t high = number >> lastBits;
        for (const int shift : {14, 7, 0}) {
            const bool needed = lastBits == 8 || high >> shift != 0;
            if (needed) _output.u8((high >> shift & amf3::SEVEN_BITS) | amf3::MORE_BYTES);
        }
        _output.u8(number - (high << lastBits));
    }

    // The lowest bit tells a count from a reference, which leaves 28 bits for the count; a larger
    // one throws in u29.
    void inlineCount(std::size_t count) { u29(count << 1 | amf3::INLINE_VALUE); }

    void amf3Number(double number) {
        if (isAmf3Integer(number)) {
            _output.u8(amf3::INTEGER);
            // Wraps a negative number into 29-bit two's complement: -1 becomes 2^32 - 1, then 2^29
            // - 1, written as FF FF FF FF. The range check in isAmf3Integer keeps the cast to
            // int32 exact.
            u29(static_cast<std::uint32_t>(static_cast<std::int32_t>(number)) % amf3::U29_RANGE);
        } else {
            _output.u8(amf3::DOUBLE);
            _output.real(number);
        }
    }

    void amf3String(std::string_view text) {
        // The empty text never enters the table and is always written inline, as the single byte
        // 01. Giving it an index would shift the indexes of all later texts.
        if (!text.empty()) {
            // The size is taken before the insertion, so a new text gets the next index from 0.
            // After "a" and "b", a second "a" is written as reference 0, the byte 00. Keys and
            // text values share this numbering.
            const auto [known, isNew] = _strings.try_emplace(text, _strings.size());
            if (!isNew) return u29(known->second << 1);
        }
        inlineCount(text.size());
        _output.append(text);
    }

    void amf3Array(const Value::List& items) {
        _output.u8(amf3::ARRAY);
        inlineCount(items.size());
        // The empty key closes the part of the array with named members, which is always empty
        // here; the counted items follow.
        amf3String({});
        for (const Value& item : items) amf3Value(item);
    }

    /// No class name, no sealed member. These traits are spelt out each time: a reference to them would save one byte,
    /// and packet analysers cannot follow it.
    void amf3Object(const Value::Map& members) {
        _output.u8(amf3::OBJECT);
        u29(amf3::INLINE_VALUE | amf3::INLINE_TRAITS | amf3::DYNAMIC);
        amf3String({});
        for (const auto& [key, member] : members) {
            amf3String(checkedKey(key));
            amf3Value(member);
        }
        amf3String({});
    }

    ByteWriter& _output;
    // The keys are views into the texts and member names of the Value being written, so that Value
    // must stay alive and unchanged while the Encoder is in use.
    std::unordered_map<std::string_view, std::size_t> _strings;
};

}  // namespace

// An Error thrown midway does not take back the bytes already appended to the output.
void writeAmf0(ByteWriter& output, const Value& value) {
    Encoder(output).amf0Value(value);
}

void writeAmf3(ByteWriter& output, const Value& value) {
    Encoder(output).amf3Value(value);
}

void writeAmf3Arguments(ByteWriter& output, const Value::List& arguments) {
    Encoder(output).amf0Array(arguments, &Encoder::switchedValue);
}

void writeSwitchedAmf3(ByteWriter& output, const Value& value) {
    Encoder(output).switchedValue(value);
}

}  // namespace platform
