/*
 * Trims, splits, joins and recodes text held as UTF-8 bytes. Changes of case go through whole
 * characters: decode, map each one, encode again. Splitting and URL coding work on the bytes
 * directly. Malformed input does not throw in the decoders: decodeUtf8 puts a replacement
 * character and urlDecode keeps the bytes as they are, while isValidUtf8 is the strict test.
 */
#include "platform/core/Text.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace platform {
namespace {

constexpr std::string_view BLANKS = " \t\r\n\f\v";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Maps one character to one character, so the number of characters stays the same, though the
// number of bytes may change.
std::string mapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    auto characters = decodeUtf8(text);
    for (char32_t& character : characters) {
        character = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(character)));
    }
    return encodeUtf8(characters);
}

bool isUnreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::string_view("-_.~").find(c) != std::string_view::npos;
}

}  // namespace

// The result is a view into the given text and lives no longer than that does. Blank text gives an
// empty view.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 again and again without moving on, so it skips the
    // loop and the whole text is the one piece.
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a piece even when empty: "a,b," gives "a", "b" and "",
    // and empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

// Goes from left to right and does not search what it put in: "aaa" with "aa" replaced by "b"
// gives "ba". An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string toUpperCase(std::string_view text) {
    return mapCharacters(text, utf8proc_toupper);
}

std::string toLowerCase(std::string_view text) {
    return mapCharacters(text, utf8proc_tolower);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    // Enough for any text, as each character takes at least one byte.
    characters.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &character);
        characters += length > 0 ? static_cast<char32_t>(character) : REPLACEMENT_CHARACTER;
        // A bad byte is skipped alone, so that decoding goes on with the very next one: a, 0xFF, b
        // gives a, the replacement character, b.
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

bool isValidUtf8(std::string_view text) {
    // Every answer of the server passes here, string by string: no copy, and plain ASCII at once.
    while (!text.empty()) {
        if (static_cast<unsigned char>(text.front()) < 0x80) {
            text.remove_prefix(1);
            continue;
        }
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &character);
        if (length <= 0) return false;
        // Only the shortest form of a character counts.
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto size = static_cast<std::size_t>(length);
        // Encoding the character again must give back the very bytes that were read.
        if (utf8proc_encode_char(character, bytes.data()) != length ||
            !std::equal(bytes.begin(), bytes.begin() + length,
                        reinterpret_cast<const utf8proc_uint8_t*>(text.data()))) {
            return false;
        }
        text.remove_prefix(size);
    }
    return true;
}

// Works byte by byte, so a character beyond ASCII becomes several escapes: é gives %C3%A9. A space
// gives %20.
std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        if (isUnreserved(character)) {
            encoded += character;
        } else {
            // The cast keeps bytes from 0x80 up from counting as negative where char is signed.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both hex digits must be read for an escape to count: "%4g" stops after one digit and
        // "%4" is too short, so their percent sign is kept as it stands. A plus sign is kept too.
        const bool escaped = text.size() >= 3 && text.front() == '%' &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escaped ? static_cast<char>(byte) : text.front();
        // Decoded bytes are not looked at again: "%2541" gives "%41", not "A".
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

}  // namespace platform
