/*
 * Turns numbers, times and durations into text, and strips or escapes strings, with no state kept
 * between calls. Durations pass through a DurationReader, which hands out one unit at a time and
 * keeps the remainder, so units must be asked for from the largest down. Formats and labels are
 * decoded to UTF-32, so that one label is one character whatever its length in bytes.
 */
#include "ostrel/utils/UtilsString.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/Convert.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace ostrel::UtilsString {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 3600;
constexpr double DAY = 86400;

std::string without(std::string_view text, std::string_view unwanted) {
    std::string kept(text);
    std::erase_if(kept, [unwanted](char character) { return unwanted.find(character) != std::string_view::npos; });
    return kept;
}

std::string withZero(int value, bool leadingZero) {
    return fmt::format("{}{}", leadingZero && value < 10 ? "0" : "", value);
}

bool isLetter(char32_t character) {
    return character >= U'a' && character <= U'z';
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// Reads a duration unit after unit, from the largest.
class DurationReader {
public:
    explicit DurationReader(double time) : _rest(time) {}

    // For 90061 seconds, d gives 1 and leaves 3661, h gives 1 and leaves 61, m gives 1 and s gives
    // 1. A unit that is skipped goes into the next: without d, h gives 25.
    int read(char32_t unit) {
        if (unit == U'd') take(DAY);
        if (unit == U'h') take(HOUR);
        if (unit == U'm') _value = toInt32(_rest / MINUTE);
        // NONE means that no unit was read before, and then the time counts as milliseconds: 5000
        // gives 5.
        if (unit == U's') _value = toInt32(_value == NONE ? _rest / 1000 : std::fmod(_rest, MINUTE));
        return _value;
    }

private:
    static constexpr int NONE = -1;

    void take(double unit) {
        _value = toInt32(_rest / unit);
        _rest = std::fmod(_rest, unit);
    }

    double _rest;
    int _value = NONE;
};

}  // namespace

std::string trim(std::string_view text) {
    const std::string_view core = platform::trim(text);
    // The test looks at the trimmed text; a break in it brings back the original, outer blanks
    // included.
    return std::string(core.find_first_of("\r\n") == std::string_view::npos ? core : text);
}

std::string roundString(double value, int afterDot) {
    constexpr double SMALLEST = 0.001;
    const std::string text = toText(value < SMALLEST ? 0 : value);
    const auto dot = text.find('.');
    // For 3.14159 and 2 the dot is at 1, so 1 + 1 + 2 = 4 characters stay: 3.14. Fewer decimals
    // than asked for come back as they are.
    return dot == std::string::npos ? text : text.substr(0, dot + 1 + static_cast<std::size_t>(std::max(afterDot, 0)));
}

std::string deleteWhitespaces(std::string_view text) {
    return without(text, " \t\n\r\f\v");
}

std::string deleteSpaces(std::string_view text) {
    return without(text, " ");
}

std::string toStringContentSingleLine(std::string_view text) {
    std::string escaped = replaceAll(replaceAll(text, "\n", "\\n"), "\"", "\\\"");
    log::debug("{}", escaped);
    return escaped;
}

std::string toStringContentMultiline(std::string_view text) {
    // Builds on the single-line form: after each escaped break come a closing quote, a plus sign,
    // a real break and an opening quote. The outermost quotes are not added.
    std::string pieces = replaceAll(toStringContentSingleLine(text), "\\n", "\\n\"+\n\"");
    log::debug("{}", pieces);
    return pieces;
}

std::string intToString(int number, std::string_view separator, int digits) {
    constexpr std::size_t GROUP = 3;
    std::string text = fmt::format("{:0{}}", std::llabs(number), std::max(digits, 1));
    // Goes from right to left, so an insertion does not shift the places still to come: 1234567
    // becomes 1234,567, then 1,234,567. Padding zeros are grouped too.
    for (std::size_t end = text.size(); end > GROUP; end -= GROUP) text.insert(end - GROUP, separator);
    return number < 0 ? "-" + text : text;
}

std::string timeToString(double time, std::string_view format) {
    // For 83456 ms there are 8345 hundredths, 83 seconds and 1 minute, hence 1'23, then 8345 -
    // 8300 = 45. A format other than ms or sec leaves the seconds at 0.
    const double hundredths = std::floor(time / 10);
    double seconds = 0;
    if (format == "ms") seconds = std::floor(hundredths / 100);
    if (format == "sec") seconds = time;
    const double minutes = std::floor(seconds / MINUTE);
    std::string text = fmt::format("{}'{:02}", toInt32(minutes), toInt32(seconds - MINUTE * minutes));
    if (format == "ms") text += fmt::format("\"{:02}", toInt32(hundredths - 100 * seconds));
    return text;
}

// Units and labels are matched by position: h:m:s gives the units hms and two colons as labels, so
// 3661 reads 1:1:1. Digits and underscores in the format are dropped.
std::string durationToString(double time, std::string_view timeFormat, std::string_view specialLabels,
                             std::string_view spacing, bool leadingZero) {
    std::u32string units;
    std::u32string labels = decodeUtf8(specialLabels);
    for (const char32_t character : decodeUtf8(toLowerCase(timeFormat))) {
        if (isLetter(character)) {
            units += character;
        } else if (specialLabels.empty() && !isDigit(character) && character != U'_') {
            labels += character;
        }
    }

    DurationReader duration(time);
    std::string text;
    for (std::size_t index = 0; index < units.size(); ++index) {
        text += withZero(duration.read(units[index]), leadingZero);
        if (index < labels.size()) text += encodeUtf8(labels.substr(index, 1));
        if (!specialLabels.empty()) text += spacing;
    }
    return text;
}

std::string durationToStringFull(double time, bool leadingZero, bool skipDay) {
    DurationReader duration(time);
    // Each call may use up part of the duration, so the calls must stay separate and in this
    // order.
    const auto next = [&](char32_t unit) { return withZero(duration.read(unit), leadingZero); };
    std::string text = skipDay ? "" : next(U'd') + "j ";
    text += next(U'h') + "h ";
    text += next(U'm') + "min ";
    return text + withZero(toInt32(std::fmod(time, MINUTE)), leadingZero) + "s";
}

std::string stringToExponent(std::string_view text) {
    constexpr std::u32string_view SUPERSCRIPTS = U"⁰¹²³⁴⁵⁶⁷⁸⁹";
    std::u32string characters = decodeUtf8(text);
    for (char32_t& character : characters) character = isDigit(character) ? SUPERSCRIPTS[character - U'0'] : U'\0';
    return encodeUtf8(characters);
}

}  // namespace ostrel::UtilsString
