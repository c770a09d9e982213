#include "ostrel/text/TextDescription.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(TextDescriptionTest, TheFirstChildOfANameCountsAndWhatIsMissingOrUnreadableTakesItsDefault) {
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
    EXPECT_EQ(empty.format.size, TextDescription::DEFAULT_SIZE);
    EXPECT_EQ(empty.format.font, "");
    EXPECT_EQ(empty.format.align, TextAlign::Left);
    EXPECT_EQ(empty.antiAliasType, "");
}

}  // namespace
}  // namespace ostrel
