/// Operations on UTF-8 texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Without blanks, tabs and line ends at either end. A view into `text`.
std::string_view trim(std::string_view text);

/// Keeps empty pieces; an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
bool isValidUtf8(std::string_view text);

/// Percent-encodes everything but letters, digits and "-_.~".
std::string urlEncode(std::string_view text);
std::string urlDecode(std::string_view text);

}  // namespace platform
