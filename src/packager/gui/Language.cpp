/*
 * Collects `KEY = text` lines from any number of files into one map and writes them as a single
 * XLIFF document. Since the map is shared by all read() calls, a key must be unique across the
 * files.
 */
#include "packager/gui/Language.h"

#include "platform/core/Text.h"
#include "platform/core/Xml.h"

namespace packager {
namespace {

constexpr std::string_view KEY_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

/// French leaves a space before these marks; a line must not break there.
std::string withUnbreakableSpaces(std::string text) {
    // In "Jouer !" the plain space before the mark becomes U+00A0; a mark written without a space
    // is left as it is.
    for (const std::string_view mark : {"!", "?", ":", ";", "»"}) {
        text = platform::replaceAll(text, fmt::format(" {}", mark), fmt::format("\u00A0{}", mark));
    }
    return platform::replaceAll(text, "« ", "«\u00A0");
}

}  // namespace

void Language::read(std::string_view source, std::string_view fileName) {
    int number = 0;
    for (const std::string& row : platform::split(source, "\n")) {
        // The number goes up before blank lines and comments are skipped, so it matches the line
        // in the file.
        const std::string where = fmt::format("{}:{}", fileName, ++number);
        const std::string_view line = platform::trim(row);
        if (line.empty() || line.starts_with("//")) continue;

        // Only the first sign splits the line, so the text itself may contain "=".
        const std::size_t sign = line.find('=');
        const std::string key(platform::trim(line.substr(0, sign)));
        if (sign == std::string_view::npos || key.empty() || key.find_first_not_of(KEY_LETTERS) != std::string::npos) {
            throw Error("{}: a text is written KEY = text", where);
        }
        // toXliff() adds the prefix, so a key written with it would get it twice.
        if (key.starts_with("IDS_")) throw Error("{}: write the key {} without \"IDS_\"", where, key);
        const std::string text(platform::trim(line.substr(sign + 1)));
        const auto [entry, isNew] = _entries.try_emplace(key, Entry{withUnbreakableSpaces(text), where});
        if (!isNew) throw Error("{}: {} already has a text at {}", where, key, entry->second.where);
    }
}

std::string Language::toXliff() const {
    platform::Xml root = platform::Xml::create("xliff");
    platform::Xml file = root.setAttribute("version", "1.0").append("file");
    file.setAttribute("source-language", "fr").append("header");
    platform::Xml body = file.append("body");
    int number = 0;
    // The map is sorted by key, so the output does not depend on the order of the files. The ids
    // follow that order: a new key shifts the number of those after it, while `resname` stays the
    // same.
    for (const auto& [key, entry] : _entries) {
        platform::Xml unit = body.append("trans-unit");
        unit.setAttribute("id", fmt::format("{:03}", ++number)).setAttribute("resname", "IDS_" + key);
        unit.append("source").setText(entry.text);
    }
    return root.toString();
}

}  // namespace packager
