/*
 * Checks clips that play back bitmaps drawn from vector symbols. A symbol is rasterised into a
 * record under an id that carries its scale, and clips, sizes and flushes then work on that shared
 * registry. Frames may be trimmed and may share one picture, so most checks compare either the
 * drawn result with the vectors or the identity of the bitmaps. Sizes are counted in bits, 32 for
 * a pixel, while generate() and the log speak of Mo.
 */
#include "ostrel/effects/BitmapMovieClip.h"

#include <numbers>

#include "ostrel/effects/ABMCPanelMgr.h"
#include "ostrel/effects/EffectClasses.h"
#include "ostrel/effects/RasterizeMgr.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/Stage.h"
#include "platform/canvas/SymbolLibrary.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using Options = BitmapMovieClipOptions;

/// The ball stands, stands, moves, then gets a hat; its drawing zone is far larger than it.
constexpr std::string_view LIBRARY = R"(<library>
  <symbol class="fx.Ball" frames="4" base="net.korvel.ostrel.effects.BitmapMovieClip">
    <label name="hat" frame="4"/>
    <rect name="mcDraw" x="-20" y="-20" width="60" height="60" fill="#000000" visible="false"/>
    <ellipse x="-4" y="-4" width="12" height="8" fill="#B0245E"><key frame="2" x="-4"/><key frame="3" x="10"/></ellipse>
    <rect from="4" x="12" y="-10" width="8" height="4" fill="#5DB13080"/>
  </symbol>
  <symbol class="fx.Named" frames="2" base="test.Named"><rect width="4" height="4" fill="#FFFFFF"/></symbol>
  <symbol class="Square"><rect width="256" height="256" fill="#FFFFFF"/></symbol>
  <symbol class="Strip"><rect x="1" y="2" width="10.2" height="5" fill="#FF000080"/></symbol>
  <symbol class="Glowing"><rect width="10" height="10"><filters><glow blurX="8" blurY="0"/></filters></rect></symbol>
</library>)";

// Gives its id in the constructor, where fx.Ball gets one from its class name.
struct Named : BitmapMovieClip {
    Named() : BitmapMovieClip("Named") {}
};

// Makes the inherited convertTransform() callable from a test and keeps the constructors of the
// base.
struct OpenRasteriser : RasterizeMgr {
    using RasterizeMgr::convertTransform;
    using RasterizeMgr::RasterizeMgr;
};

Options scaled(double scale) {
    return Options(native::PixelSnapping::Never, false, false, Matrix::scaling(scale, scale));
}

Options optimised() {
    Options options;
    options.setOptim();
    return options;
}

// The node's own matrix is applied first and its parent's origin then lands on pixel 80, 80, so
// parts at negative coordinates stay visible. Two nodes compare equal when position and scale
// match as well as the picture.
Bitmap pictureOf(const native::Node& node) {
    Bitmap picture(160, 160);
    node.drawInto(picture, node.matrix().then(Matrix::translation(80, 80)), {}, DrawQuality::Best);
    return picture;
}

class BitmapMovieClipTest : public support::WorldTest {
protected:
    BitmapMovieClipTest() {
        // The native classes are registered ahead of the library, whose symbols refer to them by
        // their base names.
        registerEffectClasses();
        native::NodeClasses::getInstance().add<Named>("test.Named");
        native::loadSymbolLibrary(LIBRARY, "fixture", *native::Domain::application());
    }

    template <class T = native::TimelineClip>
    static std::shared_ptr<T> make(std::string_view name) {
        return native::Domain::application()->instantiate<T>(name);
    }

    // The id must be registered, scale suffix included, since at() throws for a missing key.
    static const BitmapStoredData& record(const std::string& id) {
        return *BitmapMovieClip::getRegisteredBMCDescriptions().at(id);
    }
};

TEST_F(BitmapMovieClipTest, TrimmedAndSharedFramesPlayBackAsTheVectorsDraw) {
    const auto vectors = make("fx.Ball");
    BitmapMovieClip::generate("Ball", *vectors, optimised());
    const auto frames = record("Ball").framesData();
    // The zone mcDraw is 60 by 60, but the trim leaves just the ball of 12 by 8.
    EXPECT_EQ(frames[0]->bmp()->rect(), (PixelRect{0, 0, 12, 8}));
    // Frame 3 shows the ball at another place with the same pixels, so it shares the bitmap of
    // frame 1 and reports that frame's id.
    EXPECT_EQ(frames[2]->bmp(), frames[0]->bmp());
    EXPECT_EQ(frames[2]->id(), "Ball_fr1");
    EXPECT_EQ(frames[3]->id(), "Ball_fr4");
    // The ball takes 12 by 8. With the hat, frame 4 spans x 10 to 22 and y -10 to 4, thus 12 by
    // 14. Shared pictures count once: 264 pixels of 32 bits.
    EXPECT_EQ(BitmapMovieClip::getSize("Ball"), (12 * 8 + 12 * 14) * 32);

    const auto clip = create<BitmapMovieClip>("Ball");
    clip->play();
    // play() has already moved to frame 2 before the first step, and after frame 4 the clip goes
    // round to 1.
    for (const int frame : {2, 3, 4, 1}) {
        vectors->gotoAndStop(frame);
        EXPECT_EQ(clip->currentFrame(), frame);
        EXPECT_TRUE(pictureOf(*clip) == pictureOf(*vectors)) << "frame " << frame;
        stepFrames();
    }
}

TEST_F(BitmapMovieClipTest, ASelfNamedClipIsDrawnAtItsScaleOnTheScreen) {
    const auto vectors = make("fx.Ball");
    const auto clip = make<BitmapMovieClip>("fx.Ball");
    for (const auto& [scale, id] : {std::pair(2.0, "fx::Ball_2x2"), {1.0, "fx::Ball"}}) {
        vectors->setScale(scale, scale);
        clip->setScale(scale, scale);
        // Joining the stage is what settles the id: the scale is read there, and scale 1 adds no
        // suffix.
        native::Stage::getInstance().addChild(clip);
        EXPECT_EQ(clip->id(), id);
        EXPECT_TRUE(pictureOf(*clip) == pictureOf(*vectors)) << id;
        clip->removeFromParent();
    }
    clip->setRotation(std::numbers::pi / 2);
    native::Stage::getInstance().addChild(clip);
    // The ball reaches from -4 to 8 in x and from -4 to 4 in y. A quarter turn swaps the two,
    // giving 8 by 12 from pixel 76, 76.
    EXPECT_EQ(pictureOf(*clip).visibleBounds(), (PixelRect{76, 76, 8, 12}));

    BitmapMovieClip::flushByBaseId("fx::Ball");
    EXPECT_EQ(BitmapMovieClip::getTotalSize(), 0);
    // After the flush the clip draws its picture again on demand. It is 60 wide, the whole drawing
    // zone, as these options do not trim. The double scale is not drawn again, so one id is left.
    EXPECT_EQ(clip->getCurBmp()->width(), 60);
    EXPECT_THAT(*BitmapMovieClip::getIdsFromBaseId("fx::Ball"), ElementsAre("fx::Ball"));
}

TEST_F(BitmapMovieClipTest, AClassThatNamesItselfIsDrawnAtOnce) {
    // Set before the clip is made, because a class that names itself is drawn on creation, without
    // a stage.
    BitmapMovieClip::setDefaultOptions(std::make_shared<Options>(scaled(2)));
    const auto clip = make<BitmapMovieClip>("fx.Named");
    EXPECT_EQ(clip->id(), "Named_2x2");
    EXPECT_EQ(pictureOf(*clip).visibleBounds(), (PixelRect{80, 80, 8, 8}));
}

TEST_F(BitmapMovieClipTest, MovesBetweenFrames) {
    BitmapMovieClip::generate("Ball", *make("fx.Ball"));
    const auto clip = create<BitmapMovieClip>("Ball");
    // Each step starts where the last one ended. A new clip stands still, frames 0 and 5 are
    // refused, and the label hat does not move the clip although the symbol has it on frame 4.
    // nextFrame() halts at the last frame. An impossible gotoAndPlay(9) still starts playback and
    // ends on 2.
    const std::vector<std::pair<std::function<void()>, int>> steps{{[&] { stepFrames(2); }, 1},
                                                                   {[&] { clip->prevFrame(); }, 1},
                                                                   {[&] { clip->gotoAndStop(3); }, 3},
                                                                   {[&] { clip->gotoAndStop(0); }, 3},
                                                                   {[&] { clip->gotoAndStop(5); }, 3},
                                                                   {[&] { clip->gotoAndStop("hat"); }, 3},
                                                                   {[&] { clip->gotoAndPlay("hat"); }, 3},
                                                                   {[&] { clip->nextFrame(); }, 4},
                                                                   {[&] { clip->nextFrame(); }, 4},
                                                                   {[&] { clip->gotoAndPlay(9); }, 2},
                                                                   {[&] { clip->gotoAndPlay(1); }, 1}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_EQ(clip->currentFrame(), steps[i].second) << "step " << i;
    }

    native::Stage::getInstance().addChild(clip);
    clip->removeFromParent();
    // Leaving the stage suspends playback, so the step changes nothing; after the return the clip
    // goes on from frame 1.
    stepFrames();
    EXPECT_EQ(clip->currentFrame(), 1);
    native::Stage::getInstance().addChild(clip);
    stepFrames();
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(BitmapMovieClipTest, IdsAndSizesFollowTheScale) {
    // A scale close to 1 counts as 1 and gets no suffix; others lose their sign and keep at most
    // two decimals.
    for (const auto& [scale, id] : {std::pair(1.05, "Tree"), {0.5, "Tree_0.5x0.5"}, {-0.333, "Tree_0.33x0.33"}}) {
        EXPECT_EQ(BitmapMovieClip::getBuildId("Tree", scaled(scale)), id);
    }
    BitmapMovieClip::setDefaultOptions(std::make_shared<Options>(scaled(2)));
    const auto square = make("Square");
    EXPECT_EQ(BitmapMovieClip::generate("Tree", *square, scaled(0.5)), 0.25);
    // The id is registered already, so nothing is drawn and no size is added.
    EXPECT_EQ(BitmapMovieClip::generate("Tree", *square, scaled(0.5)), 0);
    // The default scale of 2 makes the square 512 by 512; at 4 bytes a pixel that is 1 Mo, and
    // with the 0.25 from before the log totals 1.25.
    EXPECT_EQ(BitmapMovieClip::generate("Tree", *square), 1);
    BitmapMovieClip::traceRegisteredBMC();
    EXPECT_THAT(logLines, testing::IsSupersetOf({",\"Tree_2x2 size=1Mo\"", "total bitmaps: 1.25Mo"}));

    EXPECT_ERROR(BitmapMovieClip::generate("Tree", *square, scaled(1e9)), "cannot measure");
    EXPECT_ERROR(BitmapMovieClip::generate("Plain", *create<native::Sprite>()), "no class");
    // The two refused calls leave no record behind.
    EXPECT_EQ(BitmapMovieClip::getRegisteredBMCDescriptions().size(), 2u);
}

TEST_F(BitmapMovieClipTest, APictureSharedBetweenIdsLivesUntilTheLastIsFlushed) {
    for (const char* id : {"A", "B", "C"}) BitmapMovieClip::generate(id, *make("fx.Ball"), optimised());
    const auto sizeOfOne = BitmapMovieClip::getSize("A");
    // Each id has two distinct pictures, for frames 1 and 4. Of these six, two are kept and four
    // are replaced; the unknown id is passed over.
    EXPECT_EQ(BitmapMovieClip::findDoubleInList({"A", "unknown", "B", "C"}), 4);
    // A weak pointer watches the bitmap without keeping it alive, so expired() tells whether the
    // registry has let go of it.
    const std::weak_ptr<Bitmap> picture = record("A").getFrameData(1)->bmp();

    for (const char* id : {"A", "B"}) {
        BitmapMovieClip::flushById(id);
        EXPECT_EQ(record("C").getFrameData(3)->bmp(), picture.lock());
        // A shared picture counts once in the total, which therefore stays at the size of one id
        // while owners are flushed.
        EXPECT_EQ(BitmapMovieClip::getTotalSize(), sizeOfOne);
    }
    EXPECT_EQ(record("C").getFrameData(3)->id(), "C_fr1");
    BitmapMovieClip::flush();
    EXPECT_TRUE(picture.expired());
}

TEST_F(BitmapMovieClipTest, AFrameIsDrawnUnmirroredWhereverItsTargetStands) {
    const auto strip = make("Strip");
    strip->setMatrix({-2, 0, 0, 2, 100, 50});
    const RasterizedFrame frame = RasterizeMgr(strip).convertFrameInBmp(Options());
    // Scale 2 is kept while the mirroring and the position are dropped: 10.2 by 5 becomes 20.4 by
    // 10, rounded up to 21 by 10.
    EXPECT_EQ(frame->bmp()->rect(), (PixelRect{0, 0, 21, 10}));
    // The offset is the negated corner of the drawing at that scale: 1 and 2 become -2 and -4.
    EXPECT_EQ((Point{frame->x, frame->y}), (Point{-2, -4}));

    frame->removeAlphaFromBorder();
    // A border pixel becomes opaque, while the one further in keeps its alpha of 0x80.
    EXPECT_EQ(frame->bmp()->pixel(0, 5), 0xFFFF0000);
    EXPECT_EQ(frame->bmp()->pixel(5, 5), 0x80FF0000);

    frame->bmp()->fill(0);
    frame->optimizeBounds(RasterizeMgr(strip));
    // An empty picture shrinks to a single pixel of 32 bits and not to nothing, so a bitmap
    // remains.
    EXPECT_EQ(frame->size, 32);
}

TEST_F(BitmapMovieClipTest, AFrameKeepsItsOwnTrimOnlyWhenItGainsEnough) {
    const auto showing = [](const PixelRect& visible) {
        RasterizedInfos frame;
        frame.ownPicture(std::make_shared<Bitmap>(10, 10));
        frame.bmp()->fillRect(visible, 0xFFFFFFFF);
        frame.checkBounds();
        return frame;
    };
    ABMCPanelMgr::settings().bmpMCResize_RelativeMinimumGain = 0.2;
    RasterizedInfos previous = showing({0, 0, 10, 5});
    EXPECT_TRUE(previous.doesNeedDescription(nullptr));
    // Trimming 10 of 100 pixels gains a tenth, below the minimum of 0.2 set above, so the frame
    // goes without a trim.
    EXPECT_FALSE(showing({0, 0, 10, 9}).doesNeedDescription(nullptr));
    // Compared with the previous 50 pixels, saving none or 10 is too little and the previous
    // rectangle is taken over; saving 30 is enough. The last area is no smaller but reaches one
    // row below the previous one, which would cut it off, so it needs its own.
    for (const auto& [area, isOwn] : {std::pair(PixelRect{0, 0, 10, 5}, false),
                                      {{0, 0, 10, 4}, false},
                                      {{0, 0, 10, 2}, true},
                                      {{0, 1, 10, 5}, true}}) {
        RasterizedInfos frame = showing(area);
        EXPECT_EQ(frame.doesNeedDescription(&previous), isOwn);
        EXPECT_EQ(frame.offsetRect, isOwn ? area : previous.offsetRect);
    }
}

TEST_F(BitmapMovieClipTest, BoxesFollowRotationAndFilters) {
    const auto target = make("Glowing");
    target->setScale(2, 1);
    target->setRotation(std::numbers::pi / 2);
    const auto turned = OpenRasteriser(target).convertTransform({1, 3, 10, 5});
    // The width of 10 doubles to 20 and the quarter turn makes it the height; the height of 5
    // becomes the width.
    EXPECT_NEAR(turned.width, 5, 1e-9);
    EXPECT_NEAR(turned.height, 20, 1e-9);
    EXPECT_NEAR(turned.matrix.tx, 2, 1e-9);
    EXPECT_NEAR(turned.matrix.ty, 2, 1e-9);

    Rect box{0, 0, 10, 10};
    // A blur of 8 adds 4 on each side in x, hence 18 from -4. The scale and the turn of the target
    // do not enter.
    EXPECT_EQ(RasterizeMgr::getBoundingBox(*target, box), (Rect{-4, 0, 18, 10}));
}

}  // namespace
}  // namespace ostrel
