/*
 * Tests text fields from line breaking and measuring to the pixels they draw. Most tests change
 * the fixture's format, build a field from it with fieldOf(), and then read its metrics or draw it
 * with pictureOf(). Expected positions are worked out from the box width of 200 and the gutter of
 * 2 on each side.
 */
#include "platform/canvas/TextField.h"

#include "platform/canvas/FontRegistry.h"
#include "platform/canvas/Pixel.h"
#include "platform/core/Environment.h"
#include "platform/core/Text.h"
#include "support/TestFonts.h"
#include "support/WorldTest.h"

namespace platform::native {
namespace {

using testing::ElementsAre;

class TextFieldTest : public support::WorldTest {
public:
    TextFieldTest() { support::registerTestFonts(); }

    // Uses the fixture's format as it is at the time of the call, so a test must change the format
    // first.
    std::shared_ptr<TextField> fieldOf(const std::string& text) const {
        auto field = create<TextField>();
        field->setFormat(format);
        field->setWidth(200);
        field->setText(text);
        return field;
    }

    /// The lines of `text` in a box that just holds `widest`.
    std::vector<std::string> wrap(const std::string& text, const std::string& widest) const {
        const auto field = fieldOf(text);
        field->setWordWrap(true);
        // The gutters take space from the box on both sides; without them here, the widest text
        // itself would not fit.
        field->setWidth(fieldOf(widest)->textWidth() + 2 * TextField::GUTTER);
        // Lines count characters, not bytes, so the text is cut in its decoded form; an accented
        // letter would otherwise shift every later cut. The cut also counts on one glyph per
        // character.
        const std::u32string characters = decodeUtf8(text);
        std::vector<std::string> lines;
        for (const auto& line : field->layout().lines())
            lines.push_back(encodeUtf8(characters.substr(line.firstCharacter, line.glyphs.size())));
        return lines;
    }

    static Bitmap pictureOf(const Node& node, const Matrix& matrix = {}) {
        // Larger than the usual field width of 200, so that ink past the right edge still shows
        // up.
        Bitmap picture(220, 220);
        node.drawInto(picture, matrix);
        return picture;
    }

    TextFormat format{.font = std::string(support::BOLD_FONT), .size = 20};
};

TEST_F(TextFieldTest, BreaksLinesWhereAReaderExpects) {
    EXPECT_THAT(wrap("une belle récolte", "une belle"), ElementsAre("une belle", "récolte"));
    EXPECT_THAT(wrap("un sous-champ", "un sous-ch"), ElementsAre("un sous-", "champ"));
    // The space before the exclamation mark is no place to break, so the whole word moves down
    // with it. The same holds inside the quotation marks below.
    EXPECT_THAT(wrap("oh bravo !", "oh bravo"), ElementsAre("oh", "bravo !"));
    EXPECT_THAT(wrap("dis « oui »", "dis « ou"), ElementsAre("dis", "« oui »"));
    EXPECT_THAT(wrap("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
    // Even a box with no room for text takes one character per line, so breaking always moves
    // forward.
    EXPECT_THAT(wrap("ab", ""), ElementsAre("a", "b"));
    // A carriage return with its line feed is one break, and a break at the end opens an empty
    // last line.
    EXPECT_THAT(wrap("a\r\n\nb\n", "mmm"), ElementsAre("a", "", "b", ""));
}

TEST_F(TextFieldTest, MeasuresItsText) {
    const double plain = fieldOf("AVATAR")->textWidth();
    const double lineHeight = fieldOf("A")->textHeight();
    EXPECT_NEAR(lineHeight, 24.3, 0.1);
    EXPECT_EQ(fieldOf("")->textHeight(), 0);
    // The field is not multiline yet, so the line feed breaks nothing and is as wide as a space.
    EXPECT_EQ(fieldOf("a\nb")->textWidth(), fieldOf("a b")->textWidth());

    format.kerning = true;
    EXPECT_LT(fieldOf("AVATAR")->textWidth(), plain - 1);
    // Builds a new format, which also switches kerning off again, so that plain is a fair base for
    // the sums below.
    format = {.font = format.font, .size = 20, .indent = 7, .leading = 5, .letterSpacing = 2};
    const auto field = fieldOf("AVATAR\né");
    field->setMultiline(true);
    // The spacing follows each of the six letters, the last one included: 7 + 6 * 2 makes 19 more
    // than the plain width.
    EXPECT_NEAR(field->textWidth(), plain + 7 + 6 * 2, 1e-9);
    // The leading is added below the last line too.
    EXPECT_NEAR(field->textHeight(), 2 * (lineHeight + 5), 1e-9);
    // The line feed, character 6, belongs to the line it ends; character 8 is past the end of the
    // text.
    EXPECT_THAT((std::array{field->lineIndexOfChar(6), field->lineIndexOfChar(7), field->lineIndexOfChar(8)}),
                ElementsAre(0, 1, -1));
    EXPECT_NEAR(field->layout().caretAt(6).x, field->textWidth(), 1e-9);
    EXPECT_EQ(field->lastVisibleLine(), 2);
    field->setHeight(40);
    // Counted from 1, unlike lineIndexOfChar(). Each line takes about 29.3, so a height of 40
    // holds only the first.
    EXPECT_EQ(field->lastVisibleLine(), 1);
}

TEST_F(TextFieldTest, AutoSizeKeepsItsSideInPlace) {
    for (const auto& [mode, anchor] :
         {std::pair{AutoSize::Left, 0.0}, {AutoSize::Center, 0.5}, {AutoSize::Right, 1.0}}) {
        const auto field = fieldOf("sucre");
        field->setAutoSize(mode);
        // The text changes after the mode is set, so the box is resized a second time and must
        // still keep its anchor.
        field->setText("betterave");
        EXPECT_NEAR(field->width(), field->textWidth() + 4, 1e-9);
        EXPECT_NEAR(field->height(), field->textHeight() + 4, 1e-9);
        // The anchor is a fraction of the width: for Center, the middle stays at 100, where it was
        // in the first box of 200.
        EXPECT_NEAR(field->x() + anchor * field->width(), anchor * 200, 1e-9);
    }
}

TEST_F(TextFieldTest, DrawsWhereItsAlignmentSays) {
    for (const auto& [align, anchor] :
         {std::pair{TextAlign::Left, 0.0}, {TextAlign::Center, 0.5}, {TextAlign::Right, 1.0}}) {
        format.align = align;
        const PixelRect ink = pictureOf(*fieldOf("HH")).visibleBounds();
        EXPECT_NEAR(ink.x + anchor * ink.width, 2 + anchor * 196, 2);
    }
    format.align = TextAlign::Justify;
    // The long word does not fit beside the first two letters, so these form a line that is not
    // the last and gets stretched.
    const auto field = fieldOf("H H HHHHHHHHHHH");
    field->setWordWrap(true);
    // The first line ends near row 26, at the gutter of 2 plus a line height of about 24.3, so the
    // crop leaves out the second.
    const PixelRect firstLine = pictureOf(*field).cropped({0, 0, 220, 26}).visibleBounds();
    EXPECT_NEAR(firstLine.x + firstLine.width, 198, 2);
}

TEST_F(TextFieldTest, UprightTextHasSharpRowsAtAnyOffset) {
    // The scale and the offsets are fractional on purpose: the top and bottom bars of the letter
    // must still fill whole rows.
    const Bitmap picture = pictureOf(*fieldOf("E"), {0.9, 0, 0, 0.9, 0.3, 0.4});
    const PixelRect ink = picture.visibleBounds();
    EXPECT_GT(pixel::alpha(picture.pixel(ink.x + ink.width / 2, ink.y)), 240);
    EXPECT_GT(pixel::alpha(picture.pixel(ink.x + ink.width / 2, ink.y + ink.height - 1)), 240);

    const PixelRect turned = pictureOf(*fieldOf("E"), {0, 0.9, -0.9, 0, 50, 0}).visibleBounds();
    // A quarter turn swaps the axes, so the turned ink is as wide as the upright ink is high, and
    // its right edge comes from the upright top.
    EXPECT_NEAR(turned.width, ink.height, 1);
    EXPECT_NEAR(turned.x + turned.width, 50 - ink.y, 1);
}

TEST_F(TextFieldTest, ImitatesStylesThatTheFontLacks) {
    // Measures the letter in the current format as the sum of its alpha and the bounds of its ink.
    const auto inkOf = [this] {
        const Bitmap picture = pictureOf(*fieldOf("l"));
        int total = 0;
        for (const std::uint32_t color : picture.pixels()) total += static_cast<int>(pixel::alpha(color));
        return std::pair{total, picture.visibleBounds()};
    };
    const auto alreadyBold = inkOf();
    format.bold = true;
    // The font is bold already, so asking for bold must not thicken it again.
    EXPECT_EQ(inkOf(), alreadyBold);

    format = {.font = std::string(support::PLAIN_FONT), .size = 40};
    const auto [weight, box] = inkOf();
    format.bold = true;
    EXPECT_GT(inkOf().first, weight * 1.2);
    // Each style starts from a fresh format, so that its effect is measured alone.
    format = {.font = format.font, .size = 40, .italic = true};
    EXPECT_GT(inkOf().second.width, box.width + 3);
    format = {.font = format.font, .size = 40, .underline = true};
    EXPECT_GT(inkOf().second.height, box.height + 2);
}

/// A text's picture, and a filter's layer, are only as large as its drawn bounds: nothing may land outside them, and
/// they hold little that is clear.
TEST_F(TextFieldTest, DrawsNothingOutsideItsDrawnBoundsAndLittleInside) {
    const std::string plain(support::PLAIN_FONT);
    // The entries copy the fixture's format now, before the loop overwrites it with each style in
    // turn.
    const struct {
        TextFormat format;
        Matrix matrix;
        GlyphEdges edges;
        const char* what;
    } cases[] = {
        {format, {}, {}, "plain"},
        {{.font = plain, .size = 40, .italic = true}, Matrix::translation(3.3, 1.7), {}, "an imitated italic"},
        {{.font = plain, .size = 30, .underline = true}, {}, {}, "underlined"},
        {{.font = plain, .size = 30, .bold = true}, {}, {.thickness = 200}, "imitated bold and thick"},
        {format, {0.8, 0.5, -0.5, 0.8, 60, 10}, {}, "turned"},
    };
    for (const auto& [style, matrix, edges, what] : cases) {
        format = style;
        // The accent, the descenders and the overhanging f reach beyond a plain letter's box.
        const auto field = fieldOf("Ég, fjy!");
        field->setGlyphEdges(edges);
        const PixelRect drawn = pictureOf(*field, matrix).visibleBounds();
        const PixelRect bounds = field->drawnBounds(matrix);
        // Without ink, the checks below would say nothing about the bounds, so the test stops
        // here.
        ASSERT_FALSE(drawn.empty()) << what;
        EXPECT_TRUE(bounds.contains(drawn)) << what;
        EXPECT_LE(bounds.width, drawn.width + 4) << what;
        EXPECT_LE(bounds.height, drawn.height + 4) << what;
    }
}

TEST_F(TextFieldTest, AnUnknownFontShowsOnlyThroughTheDevice) {
    format.font = "Nowhere";
    const auto field = fieldOf("abc");
    // By default a missing font neither measures nor draws anything, and raises no error; only the
    // device source puts another font in its place.
    EXPECT_EQ(field->textWidth(), 0);
    EXPECT_TRUE(pictureOf(*field).visibleBounds().empty());
    field->setFontSource(FontSource::Device);
    EXPECT_GT(pictureOf(*field).visibleBounds().width, 20);

    writePackageFile("broken.ttf", "no font");
    // A file that is no font fails when it is added, with its name in the message.
    EXPECT_ERROR(
        FontRegistry::getInstance().addFile("Broken", Environment::getInstance().applicationFolder / "broken.ttf"),
        "broken.ttf");
}

}  // namespace
}  // namespace platform::native
