/*
 * Checks the building blocks that packaging rests on: the indented text format, pictures with a
 * pivot, SVG drawing, sprite sheets and the output folder. The outline, picture and SVG tests work
 * on values in memory. The fixture's tests write real files into a temporary folder and read them
 * back, the sheets through their XML and the package through a folder listing. An Output is opened
 * on the folder, filled with files and, where clearing up is tested, finished before the next is
 * opened.
 */
#include "packager/base/Source.h"
#include "packager/base/SpriteSheets.h"
#include "packager/base/Svg.h"
#include "platform/core/Shapes.h"
#include "platform/core/Xml.h"
#include "support/WorldTest.h"

namespace packager {
namespace {

using platform::Rect;
using platform::Xml;
using testing::ElementsAre;

constexpr std::uint32_t RED = 0xFFFF0000;

Picture filled(int width, int height, std::uint32_t colour) {
    Picture picture = Picture::blank(width, height);
    std::ranges::fill(picture.pixels, colour);
    return picture;
}

TEST(Outline, NestsByIndentationAndSplitsWordsFromOptions) {
    const Outline outline = parseOutline("// note\nfirst a==b text=\"x // y\" // note\n\n  child\n    leaf\nlast", "f");
    ASSERT_EQ(outline.size(), 2U);
    EXPECT_THAT(outline[0].words, ElementsAre("a==b"));
    EXPECT_EQ(outline[0].option("text"), "x // y");
    EXPECT_EQ(outline[0].children.at(0).children.at(0).where, "f:5");
    EXPECT_EQ(outline[1].keyword, "last");
}

TEST(Outline, MistakesNameTheirLine) {
    // Two spaces match neither the level of a, at none, nor that of b, at four, so c has no level
    // to return to.
    EXPECT_ERROR(parseOutline("a\n    b\n  c", "f"), "f:3: the indentation");
    EXPECT_ERROR(parseOutline("a\n\tb", "f"), "f:2: indent with spaces");
    EXPECT_ERROR(parseOutline("a \"b", "f"), "f:1: a quote");
    EXPECT_ERROR(parseOutline("a 1x", "f")[0].number(0), "f:1: \"1x\" is not a number");
}

TEST(Picture, TrimmingAndHalvingKeepTheDrawingWhereItWasFromThePivot) {
    Picture picture = Picture::blank(9, 9);
    picture.pivotX = 1;
    picture.pivotY = 7;
    // Drawing is measured from the pivot: 1 + 4 and 7 - 4 put the square on columns 5 and 6 and
    // rows 3 and 4. Halving has to pair pixels from the pivot too, as pairs counted from the
    // picture's edge would split the square and blur it.
    picture.draw(filled(2, 2, RED), 4, -4);
    for (const Picture& source : {picture, picture.trimmed()}) {
        const Picture half = source.halved().trimmed();
        EXPECT_THAT(half.pixels, ElementsAre(RED));
        // The square's corner was at (4, -4) from the pivot, so after halving it is at (2, -2),
        // and the pivot seen from that corner is (-2, 2).
        EXPECT_EQ(std::pair(half.pivotX, half.pivotY), std::pair(-2, 2));
    }
}

TEST(Svg, FillsThePictureOrNamesItsSource) {
    const auto* square =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"><rect width="1" height="1" fill="red"/></svg>)";
    EXPECT_EQ(renderSvg(square, 3, 3, "icon.svg"), filled(3, 3, RED));
    EXPECT_ERROR(renderSvg("<svg", 3, 3, "icon.svg"), "icon.svg: ");
}

class OutputTest : public testing::Test {
protected:
    // Calls share the folder and the list file, so a second Output stands for a later run of the
    // same step.
    Output open() const { return {folder.path(), folder.path() / "list"}; }

    std::vector<Xml> entries(const std::string& sheet) const {
        return Xml::parse(platform::readFile(folder.path() / "package/textures" / sheet)).children();
    }

    static Rect areaOf(const Xml& entry) {
        return {entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height")};
    }

    support::TemporaryFolder folder;
};

TEST_F(OutputTest, SheetsOverflowIntoTheNextNumberAndEqualFramesSharePixels) {
    SpriteSheets sheets("G");
    sheets.add("big", filled(1500, 1200, RED));
    sheets.add("other", filled(1500, 1100, RED));
    // One name added repeatedly makes numbered frames. The first and third are equal, and so must
    // end up on the same area of the sheet.
    for (const int side : {10, 20, 10}) sheets.add("clip", filled(side, side, RED));
    EXPECT_ERROR(sheets.add("huge", filled(3000, 1, RED)), "huge");
    Output output = open();
    sheets.write(output);

    EXPECT_EQ(entries("MD/G/G_1.xml").size(), 1U);
    const auto second = entries("MD/G/G_2.xml");
    ASSERT_EQ(second.size(), 4U);
    // Entries do not come in the order of adding: the clips stand before "other", although that
    // was added first.
    EXPECT_EQ(second[2].attribute("name"), "clip/0003");
    EXPECT_EQ(areaOf(second[0]), areaOf(second[2]));
    // Growing one area by 2 before the test demands a gap between different frames.
    EXPECT_FALSE(areaOf(second[0]).inflated(2, 2).intersects(areaOf(second[1])));
    EXPECT_EQ(entries("LD/G/G_1.xml").at(0).number("width"), 750);
}

TEST_F(OutputTest, RemovesWhatItsStepNoLongerMakesAndNothingElse) {
    // Written directly and not through an Output, so no list mentions it and finish() has to leave
    // it alone.
    platform::writeFile(folder.path() / "package/foreign", "");
    Output first = open();
    first.writePackage("old/file", "1");
    first.writePackage("kept", "1");
    EXPECT_ERROR(first.writePackage("kept", "2"), "kept is made twice");
    first.finish();

    Output second = open();
    second.writePackage("kept", "1");
    // This run made "kept" but not "old/file", which the first run did make, so finishing removes
    // the latter.
    second.finish();
    const Path package = folder.path() / "package";
    EXPECT_THAT(platform::listFolder(package), ElementsAre(package / "foreign", package / "kept"));
}

}  // namespace
}  // namespace packager
