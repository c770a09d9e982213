/*
 * Converts in two layers. The public functions trim the text and take its sign, then the `take`
 * helpers eat digits from the front, and what remains tells toNumber() whether the whole text was
 * a number. Not-a-number passes through the multiplication by the sign, so failures need no branch
 * of their own.
 */
#include "platform/core/Convert.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

#include "platform/core/Text.h"

namespace platform {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr std::string_view INFINITY_TEXT = "Infinity";
// Also the highest radix, since ten digits and 26 letters make 36; as a value it is below no
// radix, which ends every digit loop.
constexpr int NOT_A_DIGIT = 36;

// Each `take` function reads from the front of `text` and removes what it has read.

double takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative ? -1 : 1;
}

bool takeHexPrefix(std::string_view& text) {
    const bool found = text.starts_with("0x") || text.starts_with("0X");
    if (found) text.remove_prefix(2);
    return found;
}

int digitValue(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'z') return character - 'a' + 10;
    if (character >= 'A' && character <= 'Z') return character - 'A' + 10;
    return NOT_A_DIGIT;
}

double takeDigits(std::string_view& text, int radix) {
    // Without a first digit the answer is not-a-number instead of 0, so "0x" alone is no number.
    if (text.empty() || digitValue(text.front()) >= radix) return NOT_A_NUMBER;
    double number = 0;
    for (; !text.empty() && digitValue(text.front()) < radix; text.remove_prefix(1)) {
        number = number * radix + digitValue(text.front());
    }
    return number;
}

double takeDecimal(std::string_view& text) {
    if (text.starts_with(INFINITY_TEXT)) {
        text.remove_prefix(INFINITY_TEXT.size());
        return INFINITE;
    }
    // Checked before from_chars, which would take a second minus sign, "inf" or "nan".
    if (text.empty() || (digitValue(text.front()) >= 10 && text.front() != '.')) return NOT_A_NUMBER;
    double number = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view read(text.data(), end);
    text.remove_prefix(read.size());
    // On a range error from_chars leaves the number untouched, so the text decides: a minus can
    // only belong to the exponent here. "1e999" gives infinity, "1e-999" gives 0.
    if (error != std::errc::result_out_of_range) return number;
    return read.find('-') == std::string_view::npos ? INFINITE : 0;
}

}  // namespace

std::uint32_t toUint32(double number) {
    if (!std::isfinite(number)) return 0;
    // The remainder fits 64 bits, so the first cast is defined, and the second wraps: -1 becomes
    // 4294967295, which toInt32() turns back into -1.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1.0p32)));
}

std::int32_t toInt32(double number) {
    return static_cast<std::int32_t>(toUint32(number));
}

std::int64_t toInt64(double number) {
    if (std::isnan(number)) return 0;
    // The largest int64 has no exact double, so the limit is 2^63 itself; casting a number from
    // there on would be undefined.
    if (number >= 0x1.0p63) return std::numeric_limits<std::int64_t>::max();
    if (number <= -0x1.0p63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

double roundHalfUp(double number) {
    const double below = std::floor(number);
    // Compares the fraction instead of adding 0.5 first, as that sum can itself round up for a
    // number just under one half.
    return number - below >= 0.5 ? below + 1 : below;
}

double toNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) return 0;
    const double sign = takeSign(text);
    const double number = takeHexPrefix(text) ? takeDigits(text, 16) : takeDecimal(text);
    // "12px" leaves "px" and fails here, while parseFloat() ignores the rest and gives 12.
    return text.empty() ? sign * number : NOT_A_NUMBER;
}

std::int32_t toInt32(std::string_view text) {
    return toInt32(toNumber(text));
}

double parseFloat(std::string_view text) {
    text = trim(text);
    const double sign = takeSign(text);
    return sign * takeDecimal(text);
}

double parseInt(std::string_view text, int radix) {
    if (radix < 0 || radix == 1 || radix > NOT_A_DIGIT) return NOT_A_NUMBER;
    text = trim(text);
    const double sign = takeSign(text);
    // The prefix counts only for radix 0 or 16; with radix 10, "0x1F" gives 0 and stops at the x.
    if ((radix == 0 || radix == 16) && takeHexPrefix(text)) radix = 16;
    return sign * takeDigits(text, radix == 0 ? 10 : radix);
}

std::string toText(double number) {
    if (std::isnan(number)) return "NaN";
    // Negative zero equals 0 too, so it loses its sign.
    if (number == 0) return "0";
    if (number < 0) return "-" + toText(-number);
    if (std::isinf(number)) return std::string(INFINITY_TEXT);

    const bool plain = number >= 1e-6 && number < 1e21;
    std::array<char, 48> buffer{};
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                              plain ? std::chars_format::fixed : std::chars_format::scientific)
                    .ptr;
    // to_chars writes at least two exponent digits: "1e-07" becomes "1e-7".
    return replaceAll({buffer.data(), end}, "e-0", "e-");
}

}  // namespace platform
