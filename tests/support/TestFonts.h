/// Real fonts for tests that lay out text without the game's package.
#pragma once

#include <string_view>

#include "platform/core/Files.h"

namespace support {

inline constexpr std::string_view BOLD_FONT = "PenumbraSansStdBold";
inline constexpr std::string_view PLAIN_FONT = "ArialUnicodeMSRegular";

platform::Path boldFontFile();
platform::Path plainFontFile();

/// Registers both under the names above.
void registerTestFonts();

}  // namespace support
