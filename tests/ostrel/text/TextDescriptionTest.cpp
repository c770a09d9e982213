/*
 * Checks how a text's XML becomes a `TextDescription`, and how `SharedTextDescription` applies a
 * change to one key. The first test reads elements that are repeated, malformed or absent. The
 * second makes each change twice, through `set` and by editing the XML and reading it anew, and
 * expects the same result.
 */
#include "ostrel/text/TextDescription.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(TextDescriptionTest, TheFirstChildOfANameCountsAndWhatIsMissingOrUnreadableTakesItsDefault) {
    // The first size, 30, wins over 12. The width 80.6 loses its fraction, the height -5 becomes
    // 0, `yes` does not count as true, and the unreadable letter spacing becomes 0.
    const TextDescription read(Xml::parse(R"(<datas><defText>Bonjour</defText><name>title</name>
        <class>Title$$1</class><size>30</size><size>12</size><x>4.5</x><y>-2</y><width>80.6</width>
        <height>-5</height><bold>true</bold><italic>yes</italic><color>FF8000</color><align>right</align>
        <wordwrap>true</wordwrap><letterSpacing>wide</letterSpacing><thickness>-50</thickness>
        <antiAliasType>normal</antiAliasType></datas>)"));
    EXPECT_EQ(read.name, "title");
    EXPECT_EQ(read.code, "Title$$1");
    EXPECT_EQ(read.position, (Point{4.5, -2}));
    EXPECT_EQ(read.width, 80);
    EXPECT_EQ(read.height, 0);
    EXPECT_EQ(read.format.size, 30);
    EXPECT_EQ(read.format.color, 0xFF8000U);
    EXPECT_TRUE(read.format.bold);
    EXPECT_FALSE(read.format.italic);
    EXPECT_EQ(read.format.align, TextAlign::Right);
    EXPECT_EQ(read.format.letterSpacing, 0);
    EXPECT_EQ(read.edges, (GlyphEdges{.thickness = -50}));
    EXPECT_EQ(read.antiAliasType, "normal");
    EXPECT_TRUE(read.wordWrap);
    EXPECT_FALSE(read.multiline);

    const TextDescription empty(Xml::parse("<datas><size>huge</size></datas>"));
    // An unreadable size takes the default size, not 0 as the letter spacing does.
    EXPECT_EQ(empty.format.size, TextDescription::DEFAULT_SIZE);
    EXPECT_EQ(empty.format.font, "");
    EXPECT_EQ(empty.format.align, TextAlign::Left);
    EXPECT_EQ(empty.antiAliasType, "");
}

// A change reads its value as the element would be read with that text, and leaves a reading taken before it whole.
TEST(TextDescriptionTest, AChangeToASharedDescriptionIsReadAsTheElementWouldBe) {
    constexpr const char* DATAS = R"(<datas><class>Title$$1</class><defText>Bonjour</defText><size>30</size>
        <color>FF8000</color><align>right</align></datas>)";
    // Some keys are in the XML already, such as `size`, and others are not, such as `width`;
    // several values are unreadable or out of the ordinary. `sample` must leave the compared parts
    // as they were.
    const std::vector<std::pair<std::string, std::string>> changes{
        {"size", "12"},       {"size", "huge"}, {"size", "5000"},  {"width", "80.6"}, {"color", "zz"},
        {"align", "justify"}, {"bold", "true"}, {"font", "Serif"}, {"x", "-3.5"},     {"sample", "ignored"}};
    for (const auto& [key, value] : changes) {
        SCOPED_TRACE(key + "=" + value);
        SharedTextDescription shared(Xml::parse(DATAS));
        // This reading is held across `set`, which must therefore put a new one in its place:
        // editing it would break the checks for 30 and FF8000 below.
        const auto before = shared.current();
        shared.set(key, value);
        Xml written = Xml::parse(DATAS);
        // A missing child tests false, and is then appended. The text is set through the element's
        // handle, and shows in `written` when that is read.
        Xml element = written.child(key);
        (element ? element : written.append(key)).setText(value);
        const TextDescription expected(written);
        EXPECT_EQ(shared.current()->format, expected.format);
        EXPECT_EQ(shared.current()->width, expected.width);
        EXPECT_EQ(shared.current()->position, expected.position);
        EXPECT_EQ(before->format.size, 30);
        EXPECT_EQ(before->format.color, 0xFF8000U);
    }

    const SharedTextDescription shared(Xml::parse(DATAS));
    EXPECT_EQ(shared.defaultText(), "Bonjour");
    EXPECT_EQ(shared.sample(), "");
}

}  // namespace
}  // namespace ostrel
