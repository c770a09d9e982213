#include "support/TestFonts.h"

#include "platform/canvas/FontRegistry.h"

namespace support {
namespace {

constexpr std::string_view DEBIAN_FONTS = "/usr/share/fonts";

}  // namespace

platform::Path boldFontFile() {
    return platform::Path(DEBIAN_FONTS) / "opentype/cabin/Cabin-Bold.otf";
}

platform::Path plainFontFile() {
    return platform::Path(DEBIAN_FONTS) / "truetype/open-sans/OpenSans-Regular.ttf";
}

void registerTestFonts() {
    platform::FontRegistry::getInstance().addFile(BOLD_FONT, boldFontFile());
    platform::FontRegistry::getInstance().addFile(PLAIN_FONT, plainFontFile());
}

}  // namespace support
