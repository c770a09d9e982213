/// The one home of conversions between numbers and texts. None depends on the C locale.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace platform {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Cuts towards zero and wraps modulo 2^32; not-a-number and the infinities give 0.
std::int32_t toInt32(double number);
std::uint32_t toUint32(double number);

/// Cuts towards zero and saturates; not-a-number gives 0.
std::int64_t toInt64(double number);

/// Halves go up: 2.5 gives 3, -2.5 gives -2.
double roundHalfUp(double number);

/// The whole text as a decimal or "0x" number, blanks around it ignored. Empty is 0, anything else not-a-number.
double toNumber(std::string_view text);

/// `toInt32(toNumber(text))`.
std::int32_t toInt32(std::string_view text);

/// The decimal number that the text begins with ("1.5px"), else not-a-number.
double parseFloat(std::string_view text);

/// The whole number that the text begins with, else not-a-number. Radix 0 is 10, or 16 after "0x".
double parseInt(std::string_view text, int radix = 0);

/// The shortest text that reads back as the same number: "3", "0.1", "1e+21", "NaN", "-Infinity".
std::string toText(double number);

}  // namespace platform
