#include "platform/canvas/Font.h"

#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "support/TestFonts.h"

namespace platform {
namespace {

/// Ems to pixels at `size`, upright (hinted) unless `turned`.
GlyphRequest at(std::uint32_t id, double size, double shiftX = 0, double extraWeight = 0, bool turned = false) {
    const double lean = turned ? size / 4 : 0;
    return {.id = id, .a = size, .b = lean, .c = -lean, .d = size, .extraWeight = extraWeight, .shiftX = shiftX};
}

std::vector<std::uint32_t> glyphsOf(const Font& font, std::u32string_view text) {
    std::vector<std::uint32_t> ids;
    for (const ShapedGlyph& glyph : font.shape(text, false)) ids.push_back(glyph.id);
    return ids;
}

/// A face keeps what it loaded and drew for later requests, and the places of a glyph within its pixel share one
/// loading: whatever came before, and in whichever order sizes and places come, a glyph must look as it does when it
/// is the first that a new face draws.
TEST(FontTest, AGlyphLooksTheSameWhateverTheFaceDrewBefore) {
    for (const Path& file : {support::plainFontFile(), support::boldFontFile()}) {
        const std::string bytes = readFile(file);
        const Font font(bytes, file.string());
        const auto expectAsIfFirst = [&](const GlyphRequest& request) {
            const Font fresh(bytes, file.string());
            EXPECT_EQ(font.glyph(request), fresh.glyph(request))
                << file << ": glyph " << request.id << " at " << request.d << " px, shifted " << request.shiftX;
        };
        const std::vector<std::uint32_t> ids = glyphsOf(font, U"Rag&é9");
        // Runs of one size, then sizes, weights and places, hinted or not, that change at every glyph.
        for (const double size : {13.0, 19.0}) {
            for (const std::uint32_t id : ids) expectAsIfFirst(at(id, size, 0.25));
        }
        for (const std::uint32_t id : ids) {
            expectAsIfFirst(at(id, 21));
            expectAsIfFirst(at(id, 27.5, 0.75));
            expectAsIfFirst(at(id, 21, 0.5, 0, true));
            expectAsIfFirst(at(id, 21, 0, 0.6));
            expectAsIfFirst(at(id, 16, 0.5));
            expectAsIfFirst(at(id, 21, 0.75));
        }
    }
}

/// Shapings are remembered for a while, by text and kerning.
TEST(FontTest, AShapingComesBackTheSameWithItsKerning) {
    const std::string bytes = readFile(support::plainFontFile());
    const Font font(bytes, "plain");
    const Font fresh(bytes, "fresh");
    EXPECT_NE(font.shape(U"AVAW", true), font.shape(U"AVAW", false));
    for (int round = 0; round < 3; ++round) {
        for (const std::u32string_view text : {U"AVAW", U"", U"AV", U"To", U"Ta", U"Te", U"Ti", U"Tu", U"Ty", U"Tö"}) {
            for (const bool kerning : {true, false}) {
                EXPECT_EQ(font.shape(text, kerning), fresh.shape(text, kerning)) << round << ", " << kerning;
            }
        }
    }
}

}  // namespace
}  // namespace platform
