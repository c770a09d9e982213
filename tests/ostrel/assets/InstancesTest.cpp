/*
 * Takes instances from a catalogue of pictures, templates, clips and an armature, and checks their
 * size, markers, playback, tint and return to the pool. The fixture prepares everything in order:
 * sheets are written and uploaded, the skeleton's files are loaded, templates and armatures are
 * registered, and the pools are filled last. Tests then move time by hand, through the main
 * juggler for clips and the world clock for armatures. Expected sizes rest on a game ratio of 0.5,
 * which doubles pictures, and a template scale of 2.5, which stretches marker positions.
 */
#include "Sheets.h"
#include "ostrel/assets/AssetInstanceSkeletal.h"
#include "ostrel/assets/AssetJugglerMgr.h"
#include "ostrel/assets/AssetsMgr.h"
#include "ostrel/assets/LabelAsset.h"
#include "ostrel/assets/SkeletalMgr.h"
#include "ostrel/assets/VlemTemplatesMgr.h"
#include "ostrel/system/Constants.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/skeleton/WorldClock.h"

namespace ostrel {
namespace {

// Keys and arrays are paired by rank, not by adjacency: the second key, Barn, owns the second
// array. A marker gives its position, then its box in the template's coordinates, then optionally
// a matrix; the door at (100,50) thus has a box from -10 to 10 around itself.
constexpr std::string_view TEMPLATES = R"(<plist><dict><key>Empty</key><key>Barn</key><array/><array>
  <dict><key>name</key><string>door</string><string>100_50</string><string>90_40_20_20</string></dict>
  <dict><string>roof</string><string>10_0</string><string>10_0_4_4</string><string>2_0_0_3</string></dict>
</array></dict></plist>)";

// The armature's name contains an underscore itself, so big_cart_go has to be split at the last
// one. At 24 frames a second, the 48 frames last 2 seconds.
constexpr std::string_view SKELETON = R"(<skeleton frameRate="24">
  <armature name="big_cart"><bone name="b"/>
    <slot name="b"><armature name="tool"/></slot><slot name="hull" bone="b"><image name="hull"/></slot>
    <animation name="_go" frames="48"/>
  </armature>
  <armature name="tool"><bone name="b"/><slot name="b"><image name="blade"/></slot></armature>
</skeleton>)";

constexpr std::string_view CATALOGUE = R"(<xml><assets>
  <asset><id>barn</id><export>x.rock</export><export_template>x.Barn</export_template></asset>
  <asset><id>moved</id><export>rock</export><export_template>Barn</export_template><template_alpha>0.5</template_alpha>
    <transform><scalex>3</scalex><scaley>3</scaley><rotation>30</rotation><dx>5</dx></transform></asset>
  <asset><id>lost</id><export>nowhere</export></asset>
  <asset><id>hen_walk</id><export>walk</export></asset>
  <asset><id>hen_run</id><export>walk</export></asset>
  <asset><id>cart</id><export>rock</export><exportSkeletal>big_cart_go</exportSkeletal></asset>
</assets></xml>)";

struct InstancesTest : WithSheets<support::WorldTest> {
    InstancesTest() {
        Constants::getInstance().GameRatio = 0.5;
        // The rock has one frame of 30 by 20 and the walk ten, which the clip tests count from 0
        // to 9.
        writeSheet("Decor_1", entry("rock/1", 0) + entry("walk/1", 30, R"(quantity="10")"));
        writeSheet("db_1", entry("hull", 0));
        writeSheet("db_2", entry("blade", 0));
        writePackageFile("textures/HD/db/db_skeleton.xml", SKELETON);
        upload({"Decor"});
        resources->loadDirectories({"textures/HD/db"});
        stepUntil([] { return VlemLoader::getContent("db_skeleton.xml").text() != nullptr; });

        VlemTemplatesMgr::getInstance().setTemplateScale(2.5);
        VlemTemplatesMgr::getInstance().loadTemplates(Xml::parse(TEMPLATES, "templates.plist"));
        SkeletalMgr::getInstance().loadSkeleton("db");
        // Comes last because filling the pools looks up the templates and armatures, and a missing
        // one is an error.
        assets->mallocAssets(nullptr);
    }

    // Clips run at 31 frames a second. Callers pass a half frame more than they want, so that
    // rounding cannot fall on a frame's edge.
    static void playFrames(double count) { AssetJugglerMgr::getInstance().mainJuggler().advanceTime(count / 31); }

    std::shared_ptr<AssetsMgr> assets = create<AssetsMgr>(Xml::parse(CATALOGUE));
};

TEST_F(InstancesTest, PicturesAndTemplatesComeOutInDesignUnits) {
    const auto barn = assets->getAssetInstance("barn");
    // The 30 by 20 picture divided by the ratio of 0.5.
    EXPECT_EQ(barn->content()->bounds(), (Rect{0, 0, 60, 40}));
    EXPECT_FALSE(barn->templateLayer()->visible());
    EXPECT_EQ(barn->templateLayer()->marker("roof")->localToGlobal({}), (Point{25, 0}));

    const auto moved = assets->getAssetInstance("moved");
    // The asset's scale of 3 goes to the template layer and not to the picture, which keeps the 2
    // of the game ratio. Its rotation does reach the picture: b is 2 times the sine of 30 degrees,
    // so 1.
    EXPECT_DOUBLE_EQ(moved->content()->scaleX(), 2);
    EXPECT_NEAR(moved->content()->matrix().b, 1, 1e-9);
    EXPECT_DOUBLE_EQ(moved->content()->x(), 5);
    EXPECT_NEAR(moved->templateLayer()->scaleX(), 3, 1e-9);
    EXPECT_DOUBLE_EQ(moved->templateLayer()->alpha(), 0.5);

    // A picture that no sheet has gives an empty instance, on which tinting and playing do
    // nothing.
    const auto lost = assets->getAssetInstance("lost");
    lost->applyTint(0x666666);
    lost->play();
    EXPECT_FALSE(lost->hasTint() || lost->isPlaying());
    EXPECT_EQ(lost->width(), 0);
}

TEST_F(InstancesTest, MarkersAreHitEvenWhenHiddenAndKeepTheirSize) {
    const auto barn = assets->getAssetInstance("barn");
    barn->setPosition(1000, 0);
    const auto door = barn->templateLayer()->marker("door");
    // The box spans 90 to 110 across in template units, so 95 is inside and 115 beyond it. Units
    // are scaled by 2.5 and shifted by the barn's 1000.
    Point inside{1000 + 95 * 2.5, 45 * 2.5};
    Point outside{1000 + 115 * 2.5, 45 * 2.5};
    EXPECT_EQ(door->hitTestGlobal(inside), door.get());
    // The test has rewritten the point in the marker's own coordinates: (95,45) less (100,50).
    EXPECT_NEAR((inside - Point{-5, -5}).length(), 0, 1e-9);
    EXPECT_EQ(door->hitTestGlobal(outside), nullptr);
    Rect box{1250, 125, 100, 4};
    // On the stage the marker spans 1225 to 1275, so 25 overlap; the result is in the marker's
    // units, 25 / 2.5 = 10.
    EXPECT_NEAR(door->intersectTest(box).width, 10, 1e-9);

    const auto roof = barn->templateLayer()->marker("roof");
    EXPECT_EQ((Point{roof->scaleX(), roof->scaleY()}), (Point{2, 3}));
    // The marker's own scale of 2 by 3 does not stretch its box, which stays 4 by 4.
    EXPECT_EQ(roof->bounds(), (Rect{10, 0, 4, 4}));
    EXPECT_ERROR(VlemTemplatesMgr::getInstance().getTemplate("Silo"), "no template \"Silo\" in templates.plist");
}

/// Keeps where each patch lands and its colour, in the order of painting.
struct PatchList final : Painter {
    void paint(const Patch& patch, const Placement& placement) override {
        painted.emplace_back(placement.matrix.transformBounds(patch.area), patch.color);
    }
    /// Takes only what reaches the picture; everything by default.
    void setPicture(const Rect& picture) { setReach(picture); }
    std::vector<std::pair<Rect, std::uint32_t>> painted;
};

TEST_F(InstancesTest, AMarkersHitBoxIsDrawnAndMeasuredBelowWhatItHolds) {
    const auto door = assets->getAssetInstance("moved")->templateLayer()->marker("door");
    const auto held = create<Quad>(4, 4, 0x00FF00);
    held->setX(20);
    door->addChild(held);
    // The box reaches from 90 to 110 and the held square from 120 to 124, hence a width of 34.
    EXPECT_EQ(door->bounds(), (Rect{90, 40, 34, 20}));
    PatchList painter;
    door->render(painter, {});
    EXPECT_THAT(painter.painted, testing::ElementsAre(std::pair{Rect{-10, -10, 20, 20}, 0xFF0000u},
                                                      std::pair{Rect{20, 0, 4, 4}, 0x00FF00u}));
    door->setTouchable(true);
    EXPECT_EQ(door->hitTest({-5, 5}, true), door.get());
    EXPECT_EQ(door->hitTest({22, 2}, true), door.get());
    // Falls in the gap between the box, which ends at 10, and the square, which starts at 20:
    // lying within the bounds is not enough.
    EXPECT_EQ(door->hitTest({15, 5}, true), nullptr);

    // Its box alone reaches the picture: it is not passed over.
    const auto holder = create<Sprite>();
    holder->addChild(door);
    // Moves the square far outside the picture, leaving the box as the one part that can be seen.
    held->setX(1000);
    PatchList boxOnly;
    boxOnly.setPicture({90, 40, 20, 20});
    holder->render(boxOnly, {});
    EXPECT_THAT(boxOnly.painted, testing::Contains(std::pair{Rect{90, 40, 20, 20}, 0xFF0000u}));
    door->flatten();
    boxOnly.painted.clear();
    holder->render(boxOnly, {});
    EXPECT_THAT(boxOnly.painted, testing::Contains(std::pair{Rect{90, 40, 20, 20}, 0xFF0000u})) << "flattened";
}

TEST_F(InstancesTest, AMalformedMarkerFailsEachBuildingOfItsTemplateAndNoOther) {
    VlemTemplatesMgr::getInstance().loadTemplates(Xml::parse(R"(<plist><dict><key>Shed</key><array>
  <dict><string>gate</string><string>1_x</string><string>0_0_1_1</string></dict></array></dict></plist>)",
                                                             "sheds.plist"));
    // The second attempt must fail like the first, so a failed building may not leave a half-made
    // template to be handed out.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_ERROR(VlemTemplatesMgr::getInstance().getTemplate("Shed"),
                     "sheds.plist:2: \"1_x\" is not 2 numbers joined by \"_\"");
    }
    EXPECT_TRUE(VlemTemplatesMgr::getInstance().getTemplate("Barn")->marker("roof"));
}

TEST_F(InstancesTest, AClipPlaysOnTheMainClockUntilItIsFreed) {
    const auto hen = assets->getAssetInstance("hen_walk");
    // Ten pictures give 9: the value is the index of the last frame, not their number.
    EXPECT_EQ(hen->totalFrames(), 9);
    // A frame beyond the end is held to the last one, and stepping on from there wraps to 0.
    hen->setCurrentFrame(20);
    EXPECT_TRUE(hen->isComplete());
    hen->nextFrame();
    EXPECT_EQ(hen->currentFrame(), 0);

    hen->play();
    // Playing twice must not put the clip on the clock twice, which would bring it to frame 7
    // instead of 3.
    hen->play();
    hen->applyTint(0x666666);
    playFrames(3.5);
    EXPECT_EQ(hen->currentFrame(), 3);
    EXPECT_TRUE(hen->hasTint());

    hen->free();
    playFrames(3.5);
    EXPECT_EQ(hen->currentFrame(), 0);
    EXPECT_FALSE(hen->hasTint());
}

TEST_F(InstancesTest, TilingFillsTheAreaWithWholeCopies) {
    const auto barn = assets->getAssetInstance("barn");
    barn->enableTiling(100, 50);
    const auto image = std::dynamic_pointer_cast<Image>(barn->children().back());
    EXPECT_EQ(image, barn->content());
    // Copies are counted at the picture's own 30 by 20: 100 / 30 rounds up to 4 and 50 / 20 to 3.
    // They are then shrunk to fill the area exactly.
    EXPECT_EQ(std::pair(image->repeatColumns(), image->repeatRows()), std::pair(4, 3));
    EXPECT_NEAR(image->width(), 100, 1e-9);
    EXPECT_NEAR(image->height(), 50, 1e-9);
    // The template layer and one image: tiling replaces the picture and does not add to it.
    EXPECT_EQ(barn->numChildren(), 2);
}

TEST_F(InstancesTest, ASlotCarriesItsFacingAndFrameFromOneMemberToTheNext) {
    const auto holder = create<Sprite>();
    const auto slot = create<LabelAsset>(*assets, *holder, "hen", "_walk");
    const auto walking = slot->asset();
    // Going back from frame 0 wraps to 9, and asking for the member already shown changes nothing,
    // the frame included.
    slot->previousFrame();
    EXPECT_FALSE(slot->switchAsset("_walk"));
    EXPECT_EQ(slot->currentFrame(), 9);

    slot->setCurrentFrame(4);
    EXPECT_TRUE(slot->flipLeft());
    EXPECT_TRUE(slot->switchAsset("_run", true));
    // The new member carries on with the frame after the old one's 4. The old member, given back,
    // loses its flip.
    EXPECT_EQ(slot->currentFrame(), 5);
    EXPECT_EQ(slot->asset()->scaleX(), -1);
    EXPECT_EQ(walking->scaleX(), 1);
    EXPECT_THAT(holder->children(), testing::ElementsAre(slot->asset()));

    EXPECT_ERROR(slot->switchAsset("_fly"), "hen_fly");
    // The failed switch must leave the former member in place, not an empty slot.
    EXPECT_EQ(slot->asset()->parent(), holder.get());

    slot->switchVoid();
    EXPECT_TRUE(slot->isVoid());
    EXPECT_EQ(holder->numChildren(), 0);
    slot->switchAsset("_walk", false, true);
    EXPECT_EQ(slot->asset(), walking);
    EXPECT_EQ(walking->scaleX(), 1);
}

TEST_F(InstancesTest, AnArmatureMovesBetweenPlayAndPauseAndIsFreedAsNew) {
    // The sheets and their descriptions are dropped from the loader once the skeleton has taken
    // them.
    for (const auto* usedUp : {"db_1", "db_2", "db_1.xml", "db_2.xml"}) EXPECT_FALSE(VlemLoader::getContent(usedUp));
    const auto cart = std::dynamic_pointer_cast<AssetInstanceSkeletal>(assets->getAssetInstance("cart"));
    EXPECT_EQ(cart->numChildren(), 1);
    EXPECT_EQ(cart->width(), 60);
    EXPECT_EQ(std::pair(cart->durationMillis(), cart->totalFrames()), std::pair(2000.0, 48));

    const auto completesWithin = [&](double seconds) {
        WorldClock::getInstance().advanceTime(seconds);
        return cart->isComplete();
    };
    // Three seconds exceed the animation's 2, so it would have ended had it been playing before
    // play was called.
    EXPECT_FALSE(completesWithin(3));
    cart->play();
    EXPECT_TRUE(completesWithin(3));
    cart->setLoop(true);
    cart->setCurrentFrame(0);
    // A looping animation passes its end without counting as complete.
    EXPECT_FALSE(completesWithin(3));

    // The blade belongs to an armature nested in the cart's, which shows that tint and stopping
    // reach down to it and that freeing undoes both there.
    Armature& tool = *cart->exportSkeletal()->getBone("b")->childArmature();
    const auto& blade = dynamic_cast<Image&>(*tool.getBone("b")->display()->getChildAt(0));
    cart->applyTint(0x666666);
    cart->stopChildAnimations();
    EXPECT_EQ(std::pair(blade.color(), tool.animation().timeScale()), std::pair(0x666666U, 0.0));
    cart->free();
    EXPECT_EQ(std::pair(blade.color(), tool.animation().timeScale()), std::pair(0xFFFFFFU, 1.0));
}

}  // namespace
}  // namespace ostrel
