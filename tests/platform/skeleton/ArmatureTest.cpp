/*
 * Builds armatures from a small skeleton and atlas held in the text below, moves their time on by
 * hand or through WorldClock, and compares where bones and pictures end up. Times are in seconds
 * and keys in frames, at 10 frames a second. The last test feeds in faulty documents and checks
 * that the error names the file, and often the line.
 */
#include "platform/canvas/Bitmap.h"
#include "platform/core/DocumentLimits.h"
#include "platform/core/Text.h"
#include "platform/skeleton/SkeletalFactory.h"
#include "platform/skeleton/WorldClock.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

// At 10 frames a second "_drive" lasts 2 seconds, "_park" 1 second for each of its 3 plays, and
// "wave" 1 second, repeated without end because its play count is 0. The values of a key are added
// to the bone's place at rest. The slot "wheel" names no bone and so goes with the bone of its own
// name.
constexpr std::string_view CART = R"(<skeleton name="farm" frameRate="10">
  <armature name="cart">
    <bone name="body" x="100"/>
    <bone name="wheel" parent="body" x="10"/>
    <slot name="wheel"><image name="small"/><image name="big"/></slot>
    <slot name="load" bone="body"><armature name="flag"/></slot>
    <animation name="_drive" frames="20">
      <bone name="body"><key frame="0"/><key frame="10" x="50" rotation="90" tween="false"/><key frame="20" x="7"/></bone>
      <slot name="wheel"><key frame="0" display="big"/><key frame="10" alpha="0"/><key frame="15" display=""/></slot>
    </animation>
    <animation name="_park" frames="10" playCount="3"/>
  </armature>
  <armature name="flag">
    <bone name="cloth"/>
    <animation name="wave" frames="10" playCount="0">
      <bone name="cloth"><key frame="0"/><key frame="10" y="10"/></bone>
    </animation>
  </armature>
</skeleton>)";

// Without a pivot a picture hangs from its top left corner. "big" ends at 2 + 6 = 8 and so just
// fits a picture 8 pixels wide.
constexpr std::string_view ATLAS = R"(<TextureAtlas name="farm">
  <SubTexture name="small" x="0" y="0" width="2" height="2"/>
  <SubTexture name="big" x="2" y="0" width="6" height="6" pivotX="3" pivotY="2"/>
</TextureAtlas>)";

struct ArmatureTest : support::WorldTest {
    std::shared_ptr<Armature> build(std::string_view skeleton, std::string_view name) {
        SkeletalFactory factory;
        factory.addSkeletonData(SkeletonData::parse(Xml::parse(skeleton, "farm.xml")));
        factory.addTextureAtlas(TextureAtlas(*Texture::fromBitmap(Bitmap(8, 8)), Xml::parse(ATLAS)));
        return factory.buildArmature(name);
    }

    // The height of the cloth in the nested flag, which tells how far "wave" has run: it goes from
    // 0 to 10 in one second, so 2.5 means a quarter of a second.
    double flagHeight() const { return cart->getBone("body")->childArmature()->getBone("cloth")->matrix().ty; }

    std::shared_ptr<Armature> cart = build(CART, "cart");
    // Refers to a sprite inside the cart, so it has to be declared after it: members are made in
    // the order of their declaration.
    Sprite& wheel = *cart->getBone("wheel")->display();
};

TEST_F(ArmatureTest, KeysMoveBonesWithTheirParentsAndSwitchSlots) {
    // At rest the wheel is at 100 + 10 = 110 with the small picture. "_drive" shows the big one,
    // whose pivot of 3,2 moves the corner to 107,-2.
    EXPECT_EQ(wheel.bounds(), (Rect{110, 0, 2, 2}));
    cart->animation().gotoAndPlay("_drive");
    EXPECT_EQ(wheel.bounds(), (Rect{107, -2, 6, 6}));

    // Half a second is frame 5, halfway to the key at frame 10: the body is at 100 + 25 = 125,
    // turned by 45 degrees, so the wheel's distance of 10 splits into 10 / sqrt(2) each way.
    cart->advanceTime(0.5);
    EXPECT_NEAR(wheel.x(), 125 + 10 / std::sqrt(2), 1e-6);
    EXPECT_NEAR(wheel.y(), 10 / std::sqrt(2), 1e-6);
    EXPECT_DOUBLE_EQ(wheel.alpha(), 0.5);

    // Now 1.75 seconds, or frame 17.5. The body is held at 150 and turned by 90 degrees, so the
    // wheel lies straight below it, and the key at frame 15 has emptied the slot.
    cart->advanceTime(1.25);
    EXPECT_NEAR(wheel.x(), 150, 1e-6) << "a key without a tween is held";
    EXPECT_EQ(wheel.numChildren(), 0);

    cart->animation().gotoAndPlay("_park");
    EXPECT_EQ(wheel.bounds(), (Rect{110, 0, 2, 2})) << "what an animation leaves out is at rest";
}

TEST_F(ArmatureTest, CompletesOnceAfterItsPlayCountAndCanBePlayedAgain) {
    int completions = 0;
    cart->addEventListener(Event::COMPLETE, this, [&] { ++completions; });
    cart->animation().gotoAndPlay("_park");
    cart->advanceTime(2.9);
    EXPECT_FALSE(cart->animation().isComplete());
    cart->advanceTime(100);
    cart->advanceTime(100);
    EXPECT_EQ(completions, 1);

    // After the end play() begins the count anew, but after stop() it goes on: 2 seconds before
    // the stop and 1 after it make the 3 plays.
    cart->animation().play();
    cart->advanceTime(2);
    cart->animation().stop();
    cart->advanceTime(100);
    EXPECT_EQ(completions, 1);
    cart->animation().play();
    cart->advanceTime(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(ArmatureTest, NestedArmaturesLoopAtTheirParentsTimeScale) {
    cart->animation().setTimeScale(0.5);
    // At half speed 2.5 seconds count as 1.25, and the flag, which starts without being told to,
    // is a quarter into its second round.
    cart->advanceTime(2.5);
    EXPECT_DOUBLE_EQ(flagHeight(), 2.5);
    cart->animation().setTimeScale(0);
    cart->advanceTime(0.3);
    EXPECT_DOUBLE_EQ(flagHeight(), 2.5);
}

TEST_F(ArmatureTest, TheWorldClockCountsRealTimeOnceHoweverOftenItIsAdvanced) {
    WorldClock& world = WorldClock::getInstance();
    world.add(*cart);
    // The first call only marks the time to count from. The clock then moves 0.25 seconds, which
    // the next call passes on and the one after it must not count again.
    world.advanceTime();
    advance(250);
    world.advanceTime();
    world.advanceTime();
    EXPECT_DOUBLE_EQ(flagHeight(), 2.5);

    world.remove(*cart);
    world.advanceTime(0.1);
    EXPECT_DOUBLE_EQ(flagHeight(), 2.5);
}

TEST_F(ArmatureTest, MistakesAreNamedWithTheirFile) {
    EXPECT_ERROR(build(CART, "boat"), "no armature \"boat\" in farm.xml");
    EXPECT_ERROR(cart->animation().gotoAndPlay("_fly"), "farm.xml:2: the armature \"cart\" has no animation \"_fly\"");

    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<bone name="c" parent="later"/>)", "farm.xml:1: unknown bone \"later\""},
        {R"(<slot name="b"><image name="huge"/></slot>)", "has the image \"huge\""},
        {R"(<slot name="b"><armature name="a"/></slot>)", "contains itself"},
        {R"(<animation name="x" frames="0"/>)", "one frame at least"},
        {R"(<animation name="x" frames="5"><bone name="b"><key frame="3"/><key frame="3"/></bone></animation>)",
         "keys must rise"},
    };
    // Each body is put into the armature "a" after its bone "b", so the names "a" and "b" in the
    // cases above are known ones.
    for (const auto& [body, message] : cases) {
        const std::string text =
            fmt::format(R"(<s name="farm"><armature name="a"><bone name="b"/>{}</armature></s>)", body);
        EXPECT_ERROR(build(text, "a"), message);
    }

    // A chain of armatures, each shown in a slot of the one before, longer than a document may be deep.
    std::string chain;
    // Links 0 to 128 each show the next, and "a129" closes the chain so that the last name is
    // found. The armatures stand side by side in the text, so the document itself stays shallow
    // and only the building goes deep.
    for (int link = 0; link <= MAX_DOCUMENT_DEPTH; ++link) {
        chain += fmt::format(
            R"(<armature name="a{}"><bone name="b"/><slot name="b"><armature name="a{}"/></slot></armature>)", link,
            link + 1);
    }
    chain += R"(<armature name="a129"><bone name="b"/></armature>)";
    EXPECT_ERROR(build(fmt::format(R"(<s name="farm">{}</s>)", chain), "a0"),
                 "the armature \"a128\" lies deeper than 128");

    const auto picture = Texture::fromBitmap(Bitmap(8, 8));
    EXPECT_ERROR(TextureAtlas(*picture, Xml::parse("<TextureAtlas name='farm'/>", "farm_1.xml")),
                 "farm_1.xml:1: <TextureAtlas> holds no <SubTexture>");
    // One pixel more makes "big" end at 2 + 7 = 9, past the width of 8.
    EXPECT_ERROR(TextureAtlas(*picture, Xml::parse(replaceAll(ATLAS, "width=\"6\"", "width=\"7\""), "farm_1.xml")),
                 "farm_1.xml:3: \"big\" lies outside its picture of 8x8 pixels");
}

}  // namespace
}  // namespace platform
