/// Real fonts for tests that lay out text without the game's package.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Files.h"

namespace support {

inline constexpr std::string_view BOLD_FONT = "PenumbraSansStdBold";
inline constexpr std::string_view PLAIN_FONT = "ArialUnicodeMSRegular";

platform::Path boldFontFile();
platform::Path plainFontFile();

/// The symbol library of a font pack's variant, such as "main_gen", with that one font in it.
std::string fontPack(std::string_view variant, std::string_view fontName, const platform::Path& file);

/// Registers both under the names above.
void registerTestFonts();

}  // namespace support
