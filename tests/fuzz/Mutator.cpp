/*
 * Alters a test input in one to three random steps. Each step tries, about half the time, a change
 * that follows the document's structure, and otherwise makes a plain text edit on a run of
 * characters, a line or a byte. Every choice is drawn from the caller's Random, so the order of
 * the draws is part of the result.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace fuzz {
namespace {

using platform::Random;

constexpr std::string_view DIGITS = "0123456789.";
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_$";

constexpr std::array NUMBERS{"0",  "1",   "2",      "3",     "5",     "6",          "7",          "60",
                             "-1", "0.5", "1e-300", "1e308", "86400", "2147483647", "2147483648", "-2147483648"};
constexpr std::array ODDITIES{"", "null", "true", "false", "[]", "{}", "\"\"", "NaN", "Infinity", "#game#", "&amp;"};

// A stretch of the text. The default one, empty at 0, stands for nothing found: copying it gives
// "", and putting a piece there inserts it at the front.
struct Span {
    std::size_t start = 0;
    std::size_t size = 0;
};

std::size_t below(std::size_t count, Random& chance) {
    return static_cast<std::size_t>(chance.below(static_cast<int>(count)));
}

/// One of the runs of these characters; empty when there is none.
Span anyRun(const std::string& text, std::string_view characters, Random& chance) {
    std::vector<Span> runs;
    for (auto start = text.find_first_of(characters); start != text.npos;) {
        // A run that reaches the end of the text gives npos, which min turns into the size. With
        // DIGITS, "a12,3" gives the runs {1, 2} and {4, 1}.
        const std::size_t end = std::min(text.find_first_not_of(characters, start), text.size());
        runs.push_back({start, end - start});
        start = text.find_first_of(characters, end);
    }
    return runs.empty() ? Span() : runs[below(runs.size(), chance)];
}

/// With its line end.
Span anyLine(const std::string& text, Random& chance) {
    const std::size_t end = text.find('\n', below(text.size(), chance));
    // Zero is ruled out before end - 1 could wrap round. A last line with no newline is not
    // picked.
    if (end == 0 || end == text.npos) return {};
    const std::size_t start = text.rfind('\n', end - 1) + 1;
    return {start, end + 1 - start};
}

void changeOnce(std::string& text, Random& chance) {
    const auto put = [&](Span span, std::string_view piece) { text.replace(span.start, span.size, piece); };
    const auto copyOf = [&](Span span) { return text.substr(span.start, span.size); };
    const Span word = anyRun(text, LETTERS, chance);
    const Span line = anyLine(text, chance);

    // COUNT is 9, and the draws 5 to 8 all reach the default case, so a number changes four times
    // in nine.
    enum Change { Word, Oddity, DropLine, CopyLine, Byte, Number, COUNT = Number + 4 };
    switch (chance.below(COUNT)) {
        case Word: return put(word, copyOf(anyRun(text, LETTERS, chance)));
        case Oddity: return put(word, ODDITIES[below(ODDITIES.size(), chance)]);
        case DropLine: return put(line, "");
        case CopyLine: return put({line.start, 0}, copyOf(anyLine(text, chance)));
        case Byte: {
            const std::string byte(1, static_cast<char>(chance.below(256)));
            return put({below(text.size(), chance), 1}, byte);
        }
        default: {
            const Span number = anyRun(text, DIGITS, chance);
            return put(number, NUMBERS[below(NUMBERS.size(), chance)]);
        }
    }
}

}  // namespace

std::string mutate(std::string input, Random& chance) {
    constexpr int MOST_CHANGES = 3;
    for (int left = chance.below(MOST_CHANGES); left >= 0; --left) {
        // When the structure can't be changed the input is still whole, and the step falls through
        // to a text edit.
        if (chance.below(2) == 0 && changeStructure(input, chance)) continue;
        changeOnce(input, chance);
    }
    return input;
}

}  // namespace fuzz
