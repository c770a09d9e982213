/*
 * Reads a piece of text as a literal or a range, and keeps a range as its first value and length,
 * from which getVal() computes each value.
 */
#include "ostrel/assets/VarValue.h"

#include <cmath>

#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace ostrel {

VarValue::VarValue(std::string text) : _value(std::move(text)) {
    const auto ends = split(_value, "..");
    if (ends.size() == 1) return;

    // The first end alone decides the kind: "1..3" starts at 1, "a..c" at code point 97, both with
    // length 3.
    _kind = std::isnan(toNumber(ends[0])) ? Kind::Characters : Kind::Integers;
    const auto readEnd = [this](const std::string& end) -> double {
        if (end.empty()) return NOT_A_NUMBER;
        return _kind == Kind::Characters ? decodeUtf8(end).front() : parseInt(end, 10);
    };
    const double first = readEnd(ends[0]);
    const double length = readEnd(ends[1]) - first + 1;
    // A missing end on either side arrives here as NaN, which would pass both comparisons below.
    if (std::isnan(length)) throw Error("the range \"{}\" lacks an end", _value);
    if (length < 1) throw Error("the range \"{}\" runs downwards", _value);
    if (length > MAX_LENGTH) throw Error("the range \"{}\" is too long", _value);
    _first = toInt32(first);
    _length = toInt32(length);
}

std::string VarValue::getVal(int index) const {
    if (_kind == Kind::Literal) return _value;
    if (_kind == Kind::Integers) return std::to_string(_first + index);
    return encodeUtf8(std::u32string(1, static_cast<char32_t>(_first + index)));
}

}  // namespace ostrel
