/*
 * Reads the packager's line-based sources. parseOutline() has readTokens() split each row into a
 * keyword, words and name=value options, and nests the rows by indentation. Numbers stay text
 * until a getter of SourceLine converts them, so a bad one is reported when it is asked for,
 * through the line that knows its file and row. listSources() finds the files to read, in a fixed
 * order.
 */
#include "packager/base/Source.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Convert.h"
#include "platform/core/Text.h"

namespace packager {
namespace {

/// The length of "name=" at the start of a token, or 0. "a==b" is a word.
std::size_t optionPrefix(std::string_view token) {
    // The parameter is unsigned because std::isalnum() is undefined for negative values, which a
    // plain char may hold.
    const auto isNamePart = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    const auto length = static_cast<std::size_t>(std::ranges::find_if_not(token, isNamePart) - token.begin());
    const std::string_view rest = token.substr(length);
    return length > 0 && rest.starts_with('=') && !rest.starts_with("==") ? length + 1 : 0;
}

/// Takes the next token off `text`, without its quotes.
std::string takeToken(std::string_view& text, const SourceLine& line) {
    std::string token;
    bool quoted = false;
    // A space ends the token only outside quotes, and quotes may open in mid-token: name="two
    // words" becomes name=two words.
    for (; !text.empty() && (quoted || text.front() != ' '); text.remove_prefix(1)) {
        if (text.front() == '"') {
            quoted = !quoted;
        } else {
            token += text.front();
        }
    }
    if (quoted) throw line.error("a quote is not closed");
    return token;
}

void readTokens(std::string_view text, SourceLine& line) {
    // "//" starts a comment only where a token could start, so one inside a token, as in a web
    // address, is kept.
    while (!(text = platform::trim(text)).empty() && !text.starts_with("//")) {
        // Measured before the quotes are taken off, so "a=b" in quotes is a word and not an
        // option.
        const std::size_t prefix = optionPrefix(text);
        std::string token = takeToken(text, line);
        if (line.keyword.empty()) {
            line.keyword = std::move(token);
        } else if (prefix > 0) {
            line.options.emplace_back(token.substr(0, prefix - 1), token.substr(prefix));
        } else {
            line.words.push_back(std::move(token));
        }
    }
}

double readNumber(const std::string& text, const SourceLine& line) {
    const double value = platform::toNumber(text);
    if (text.empty() || !std::isfinite(value)) throw line.error("\"{}\" is not a number", text);
    return value;
}

}  // namespace

const std::string& SourceLine::word(std::size_t index) const {
    if (index >= words.size()) throw error("{} needs at least {} value(s)", keyword, index + 1);
    return words[index];
}

double SourceLine::number(std::size_t index) const {
    return readNumber(word(index), *this);
}

std::optional<std::string> SourceLine::option(std::string_view name) const {
    // When an option is repeated, the first one counts.
    for (const auto& [key, value] : options) {
        if (key == name) return value;
    }
    return std::nullopt;
}

double SourceLine::number(std::string_view optionName, double fallback) const {
    const auto text = option(optionName);
    // The fallback is for an absent option only; one that is present but no number still throws.
    return text ? readNumber(*text, *this) : fallback;
}

void SourceLine::allowOptions(std::initializer_list<std::string_view> names) const {
    for (const auto& [key, value] : options) {
        if (std::ranges::find(names, key) == names.end()) throw error("{} has no option \"{}\"", keyword, key);
    }
}

Outline parseOutline(std::string_view text, std::string_view fileName) {
    struct Level {
        std::size_t indent;
        Outline* lines;
    };
    Outline outline;
    // The lists still open, outermost first. A deeper level points into the last line of the one
    // above, so it must be popped before that list grows and perhaps moves its lines.
    std::vector<Level> levels{{0, &outline}};
    int number = 0;
    for (const std::string& row : platform::split(text, "\n")) {
        SourceLine line{.where = fmt::format("{}:{}", fileName, ++number)};
        readTokens(row, line);
        if (line.keyword.empty()) continue;

        // A row with a keyword has a character other than a space, so the search can't fail.
        const std::size_t indent = row.find_first_not_of(' ');
        if (row[indent] == '\t') throw line.error("indent with spaces, not tabs");
        // A deeper row opens the children of the line before it. An indented first row has no such
        // line and ends in the error below.
        if (indent > levels.back().indent && !levels.back().lines->empty()) {
            levels.push_back({indent, &levels.back().lines->back().children});
        }
        while (indent < levels.back().indent) levels.pop_back();
        // With indents 0, 4, 2 the third row closes level 4, arrives at 0 and is refused.
        if (indent != levels.back().indent) throw line.error("the indentation matches no line above");
        levels.back().lines->push_back(std::move(line));
    }
    return outline;
}

Outline readOutline(const Path& file) {
    return parseOutline(platform::readFile(file), file.string());
}

std::vector<Path> listSources(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    // A missing folder counts as an empty one.
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace packager
