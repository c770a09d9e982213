/// Blanks, numbers, times and durations as texts.
#pragma once

#include <string>
#include <string_view>

#include "ostrel/Namespace.h"

namespace ostrel::UtilsString {

/// A text of several lines comes back unchanged.
std::string trim(std::string_view text);

/// Cuts, never rounds or pads, the decimals. Anything below 0.001 is "0".
std::string roundString(double value, int afterDot = 2);

std::string deleteWhitespaces(std::string_view text);

/// Tabs and line breaks stay.
std::string deleteSpaces(std::string_view text);

/// The content of a quoted literal: on one line, or as quoted pieces joined by plus signs.
std::string toStringContentSingleLine(std::string_view text);
std::string toStringContentMultiline(std::string_view text);

/// At least `digits` digits, in groups of three.
std::string intToString(int number, std::string_view separator = ",", int digits = 0);

/// 1'23"45 from milliseconds ("ms"), or 1'23 from seconds ("sec").
std::string timeToString(double time, std::string_view format = "ms");

/// Seconds written with the units of `timeFormat` (d, h, m, s), each followed by its label. The labels are the
/// format's punctuation, or else `specialLabels`, each followed by `spacing`. A leading "s" reads milliseconds.
std::string durationToString(double time, std::string_view timeFormat = "dhms", std::string_view specialLabels = {},
                             std::string_view spacing = " ", bool leadingZero = false);

/// "25h 1min 1s", or "1j 1h 1min 1s" when days are not skipped.
std::string durationToStringFull(double time, bool leadingZero = false, bool skipDay = true);

/// Digits in superscript; any other character becomes the character 0.
std::string stringToExponent(std::string_view text);

}  // namespace ostrel::UtilsString
