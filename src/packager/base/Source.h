/// Source files written as outlines: one statement a line, children indented below it, comments after "//".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Files.h"

namespace packager {

using platform::Error;
using platform::Path;

/// `keyword word word name=value name="a value"`, with the lines indented below it.
struct SourceLine {
    std::string where;  ///< "file:line"
    std::string keyword;
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<SourceLine> children;

    /// The mistake to throw: its message begins with the file and the line.
    template <class... Arguments>
    Error error(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        return {"{}: {}", where, fmt::format(format, std::forward<Arguments>(arguments)...)};
    }

    /// These throw when the word is missing or is no number.
    const std::string& word(std::size_t index) const;
    double number(std::size_t index) const;

    std::optional<std::string> option(std::string_view name) const;
    double number(std::string_view optionName, double fallback) const;

    /// Throws for any other option, so that a misspelt one is not silently ignored.
    void allowOptions(std::initializer_list<std::string_view> names) const;
};

using Outline = std::vector<SourceLine>;

Outline parseOutline(std::string_view text, std::string_view fileName);
Outline readOutline(const Path& file);

/// The files at any depth below a folder, sorted; all of them for an empty extension, none for a missing folder.
std::vector<Path> listSources(const Path& folder, std::string_view extension = {});

}  // namespace packager
