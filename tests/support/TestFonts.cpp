/*
 * Gives tests two real font files from the system's font folder, either registered under fixed
 * names or packed as base64 text in a small XML library. Nothing is embedded, so the files must be
 * installed where the tests run.
 */
#include "support/TestFonts.h"

#include <fmt/format.h>

#include "platform/canvas/FontRegistry.h"

namespace support {
namespace {

constexpr std::string_view DEBIAN_FONTS = "/usr/share/fonts";

std::string toBase64(std::string_view bytes) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto byteAt = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0; };
    std::string text;
    // Two neighbouring bytes form a 16-bit window from which six bits are cut: in "Man", bit 6
    // gives 0x4D61 >> 4, masked to 22, the digit W. Past the end byteAt gives 0, so a lone byte
    // makes two digits, without padding.
    for (std::size_t bit = 0; bit < bytes.size() * 8; bit += 6)
        text += DIGITS[((byteAt(bit / 8) << 8 | byteAt(bit / 8 + 1)) >> (10 - bit % 8)) & 63];
    return text;
}

}  // namespace

platform::Path boldFontFile() {
    return platform::Path(DEBIAN_FONTS) / "opentype/cabin/Cabin-Bold.otf";
}

platform::Path plainFontFile() {
    return platform::Path(DEBIAN_FONTS) / "truetype/open-sans/OpenSans-Regular.ttf";
}

std::string fontPack(std::string_view variant, std::string_view fontName, const platform::Path& file) {
    return fmt::format(R"(<library><font class="{0}_font_{1}" name="{1}">{2}</font></library>)", variant, fontName,
                       toBase64(platform::readFile(file)));
}

void registerTestFonts() {
    platform::FontRegistry::getInstance().addFile(BOLD_FONT, boldFontFile());
    platform::FontRegistry::getInstance().addFile(PLAIN_FONT, plainFontFile());
}

}  // namespace support
