/*
 * Compares what a kept sprite sends with what a full walk of the same tree would paint. A
 * capturing painter records the patches in both modes and counts the kept paints it receives, so a
 * test can tell a correct picture from one that was also reused. The usual course is to draw once
 * to fill the kept paint, make a change, draw again, and compare with a fresh walk. One table
 * holds the properties whose change must reach the kept paint above; the other tests cover moves,
 * clipping, lost textures and sprites that change by themselves.
 */
#include <functional>
#include <numbers>

#include "platform/display/Image.h"
#include "platform/display/KeptPaint.h"
#include "support/ScreenTest.h"

namespace platform {
namespace {

using support::BLUE;
using support::GREEN;
using support::OPAQUE;
using support::RED;
using support::solidTexture;

/// Takes patches as the batching painter does, and counts the kept paints that it is sent.
class Capture final : public Painter, public PaintKeeper {
public:
    /// One that does not keep walks every kept sprite as any other.
    explicit Capture(const std::optional<Rect>& reach, bool keeps = true) : _keeps(keeps) { setReach(reach); }
    // Without a reach, nothing is left out for lying beyond the picture.
    Capture() : Capture(std::nullopt) {}

    void paint(const Patch& patch, const Placement& placement) override {
        if (const auto placed = PlacedPatch::of(patch, placement)) paintPlaced(*placed);
    }
    // Answering null is what switches the keeping off: the sprites then find nobody to hand their
    // kept paint to and paint patch by patch.
    PaintKeeper* keeper() override { return _keeps ? this : nullptr; }
    void paintPlaced(const PlacedPatch& patch) override { patches.push_back(patch); }
    void paintKept(const KeptPaint& kept, Point shift) override {
        ++keptSent;
        // Each patch is copied before its corners are shifted, because the kept paint stays with
        // its sprite and may be sent again with another shift.
        for (PlacedPatch patch : kept.patches()) {
            for (Point& corner : patch.corners) corner = corner + shift;
            patches.push_back(patch);
        }
    }

    std::vector<PlacedPatch> patches;
    int keptSent = 0;

private:
    bool _keeps;
};

/// The same patches, to within the rounding of a sum.
testing::AssertionResult samePatches(const std::vector<PlacedPatch>& sent, const std::vector<PlacedPatch>& walked) {
    // Both lists are put into kept paints, so the comparison is the one that kept paints use
    // themselves, tolerance included. Comparing the corners exactly would fail, since a shifted
    // corner and a newly computed one can differ in their last digits.
    KeptPaint kept;
    KeptPaint fresh;
    Capture nowhere;
    kept.restart({}, nowhere);
    fresh.restart({}, nowhere);
    for (const PlacedPatch& patch : sent) kept.paintPlaced(patch);
    for (const PlacedPatch& patch : walked) fresh.paintPlaced(patch);
    if (const auto difference = kept.differenceFrom(fresh, {})) return testing::AssertionFailure() << *difference;
    return testing::AssertionSuccess();
}

/// A stage-like root, a kept sprite with a plain one and a kept one below it, and what those hold.
class KeptPaintTest : public support::ScreenTest {
public:
    KeptPaintTest() : ScreenTest(200, 160) {
        root->addChild(kept);
        kept->addChild(middle);
        middle->addChild(inner);
        inner->addChild(image);
        inner->addChild(quad);
        inner->addChild(hidden);
        hidden->addChild(create<Quad>(5, 5, BLUE));
        // Present but not shown, so that one row of the table can make it visible and have
        // something appear.
        hidden->setVisible(false);
        // The outer and the inner sprite keep their paint and the middle one between them does
        // not. A change in the middle thus makes the outer one stale and leaves the inner one
        // usable.
        kept->setKeepsPaint(true);
        kept->setName("kept");
        inner->setKeepsPaint(true);
        inner->setName("inner");
        kept->setPosition(20, 10);
        image->setPosition(3, 4);
        quad->setPosition(30, 2);
    }

    // Renders as a painter that accepts kept paint. If asked, it also tells how many were sent; a
    // kept sprite inside another that was sent whole is not counted again.
    std::vector<PlacedPatch> draw(int* keptSent = nullptr, const std::optional<Rect>& reach = std::nullopt) {
        Capture capture(reach);
        root->render(capture, {root->matrix(), root->alpha()});
        if (keptSent) *keptSent = capture.keptSent;
        return capture.patches;
    }
    /// What a walk that keeps nothing paints.
    std::vector<PlacedPatch> walk(const std::optional<Rect>& reach = std::nullopt) {
        Capture capture(reach, false);
        root->render(capture, {root->matrix(), root->alpha()});
        return capture.patches;
    }

    // Made before the constructor's body runs, which joins them into the tree, and public so that
    // the rows of the table can change them.
    std::shared_ptr<Sprite> root = create<Sprite>();
    std::shared_ptr<Sprite> kept = create<Sprite>();
    std::shared_ptr<Sprite> middle = create<Sprite>();
    std::shared_ptr<Sprite> inner = create<Sprite>();
    std::shared_ptr<Image> image = create<Image>(solidTexture(10, 8, OPAQUE | RED));
    std::shared_ptr<Quad> quad = create<Quad>(6, 6, GREEN);
    std::shared_ptr<Sprite> hidden = create<Sprite>();
};

// A name, which also becomes the name of the test, and a change that must be visible in the tree
// as the fixture builds it.
struct ChangeCase {
    const char* property;
    std::function<void(KeptPaintTest&)> change;
};

class EveryPropertyThatShows : public KeptPaintTest, public testing::WithParamInterface<ChangeCase> {};

// Each row changes what is painted; a property that did so without reporting it would be sent as it was kept.
TEST_P(EveryPropertyThatShows, ReportsItsChangeToTheKeptPaintAbove) {
    // The first drawing fills the kept paints. The second must send the outer one as a single
    // piece, or the rest of the test would prove nothing about keeping.
    const auto before = draw();
    int keptSent = 0;
    ASSERT_TRUE(samePatches(draw(&keptSent), before));
    ASSERT_EQ(keptSent, 1) << "an unchanged sprite sends what it kept";

    GetParam().change(*this);
    const auto after = draw();
    const auto walked = walk();
    // Guards the table itself: a row without visible effect would pass the last comparison even if
    // its change went unreported.
    EXPECT_FALSE(samePatches(walked, before)) << "the row changes nothing that shows";
    EXPECT_TRUE(samePatches(after, walked));
}

using Self = KeptPaintTest;
INSTANTIATE_TEST_SUITE_P(
    KeptPaint, EveryPropertyThatShows,
    testing::Values(ChangeCase{"x", [](Self& t) { t.image->setX(7); }},
                    ChangeCase{"y", [](Self& t) { t.image->setY(-2); }},
                    ChangeCase{"scaleX", [](Self& t) { t.image->setScaleX(2); }},
                    ChangeCase{"scaleY", [](Self& t) { t.image->setScaleY(0.5); }},
                    ChangeCase{"pivotX", [](Self& t) { t.image->setPivotX(1); }},
                    ChangeCase{"pivotY", [](Self& t) { t.image->setPivotY(1); }},
                    ChangeCase{"rotation", [](Self& t) { t.image->setRotation(std::numbers::pi / 3); }},
                    ChangeCase{"skewX", [](Self& t) { t.image->setSkewX(0.2); }},
                    ChangeCase{"skewY", [](Self& t) { t.image->setSkewY(0.2); }},
                    ChangeCase{"matrix",
                               [](Self& t) {
                                   // The last two numbers repeat the image's position of (3, 4),
                                   // so only the slant of 0.5 is new.
                                   t.image->setMatrix({1, 0.5, 0, 1, 3, 4});
                               }},
                    ChangeCase{"alpha", [](Self& t) { t.image->setAlpha(0.5); }},
                    ChangeCase{"visible", [](Self& t) { t.quad->setVisible(false); }},
                    ChangeCase{"visible below", [](Self& t) { t.hidden->setVisible(true); }},
                    ChangeCase{"alpha of a sprite", [](Self& t) { t.middle->setAlpha(0.25); }},
                    ChangeCase{"colour", [](Self& t) { t.quad->setColor(BLUE); }},
                    ChangeCase{"tint", [](Self& t) { t.image->setColor(0x808080); }},
                    ChangeCase{"texture", [](Self& t) { t.image->setTexture(solidTexture(10, 8, OPAQUE | BLUE)); }},
                    ChangeCase{"repeat", [](Self& t) { t.image->setRepeat(2, 1); }},
                    ChangeCase{"snapping",
                               [](Self& t) {
                                   // At its old place the image stands on whole pixels, 20 + 3
                                   // across, where snapping would move nothing. The fraction gives
                                   // it something to do.
                                   t.image->setX(3.6);
                                   t.image->setSnapsToPixels(true);
                               }},
                    ChangeCase{"a page's picture lost", [](Self& t) { t.image->texture()->dispose(); }},
                    ChangeCase{"child added", [](Self& t) { t.inner->addChild(create<Quad>(4, 4, BLUE)); }},
                    ChangeCase{"child removed", [](Self& t) { t.inner->removeChild(t.quad); }},
                    ChangeCase{"children reordered", [](Self& t) { t.inner->setChildIndex(*t.quad, 0); }},
                    ChangeCase{"flattened, then unflattened",
                               [](Self& t) {
                                   // The quad moves while the recording is shown, so its new place
                                   // appears only with the unflattening, which must report that
                                   // change.
                                   t.inner->flatten();
                                   t.quad->setX(40);
                                   t.inner->unflatten();
                               }},
                    ChangeCase{"kept sprite scaled", [](Self& t) { t.kept->setScale(2); }},
                    ChangeCase{"kept sprite faded", [](Self& t) { t.kept->setAlpha(0.5); }},
                    ChangeCase{"kept sprite moved", [](Self& t) { t.kept->setPosition(21.5, 9.25); }},
                    ChangeCase{"ancestor moved", [](Self& t) { t.root->setY(-3.75); }}),
    [](const testing::TestParamInfo<ChangeCase>& info) {
        // A test's name may hold only letters, digits and underscores, so "visible below" becomes
        // "visible_below".
        std::string name = info.param.property;
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(KeptPaintTest, AMoveByATranslationSendsTheKeptPatchesMovedAndAnythingElseWalksAgain) {
    draw();
    int keptSent = 0;
    // Neither fractions nor great distances matter for a pure move: with no reach set, the kept
    // patches are shifted and nothing is walked.
    for (const Point at : {Point{23.5, 7.125}, Point{-400, 1e4}}) {
        kept->setPosition(at);
        EXPECT_TRUE(samePatches(draw(&keptSent), walk()));
        EXPECT_EQ(keptSent, 1);
    }
    middle->setX(5);
    EXPECT_TRUE(samePatches(draw(&keptSent), walk()));
    EXPECT_EQ(keptSent, 1) << "the outer kept sprite walks again, the inner one is sent moved";
    // A rotation turns the inner sprite as well, and no shift can express that, so neither kept
    // paint can be used.
    kept->setRotation(0.1);
    EXPECT_TRUE(samePatches(draw(&keptSent), walk()));
    EXPECT_EQ(keptSent, 0);
}

TEST_F(KeptPaintTest, AFlattenedSpriteKeepsItsPaintWhileItsChildrenComeAndGo) {
    inner->flatten();
    const auto before = draw();
    // The flattened sprite paints its recording, so these changes do not show yet and must not
    // cost it the kept paint. They come out once it is unflattened.
    inner->addChild(create<Quad>(4, 4, BLUE));
    inner->removeChild(quad);
    int keptSent = 0;
    EXPECT_TRUE(samePatches(draw(&keptSent), before));
    EXPECT_EQ(keptSent, 1) << "it paints its recording, as it did";
    inner->unflatten();
    EXPECT_FALSE(samePatches(walk(), before));
    EXPECT_TRUE(samePatches(draw(&keptSent), walk()));
}

TEST_F(KeptPaintTest, WhatLayBeyondThePictureComesIntoItWithAMove) {
    const Rect reach{0, 0, 60, 60};
    // Puts the image at 120 across, outside the reach of 60, while the paint is being kept. The
    // move by -100 then brings it to 20. The kept paint has to hold it although it was out of
    // sight, or it would be missing after the move.
    image->setX(100);
    const auto beyond = draw(nullptr, reach);
    EXPECT_TRUE(samePatches(beyond, walk(reach)));
    kept->setX(-80);
    int keptSent = 0;
    const auto moved = draw(&keptSent, reach);
    EXPECT_EQ(keptSent, 1);
    EXPECT_TRUE(samePatches(moved, walk(reach)));
    // With an empty reach far fewer patches can remain, so this shows that the moved image is
    // really in the picture.
    EXPECT_GT(moved.size(), walk(Rect{0, 0, 0, 0}).size());
}

TEST_F(KeptPaintTest, APictureSnappedToPixelsIsKeptOnlyThroughMovesByWholePixels) {
    image->setSnapsToPixels(true);
    image->setX(3.4);
    draw();
    int keptSent = 0;
    // Each step is measured from where the paint was last kept. From 20 to 21 is a whole pixel and
    // the kept paint is sent; to 21.5 is half a pixel, so the sprite walks and keeps anew; from
    // there to 22.5 is whole again.
    for (const auto& [x, sent] : {std::pair{21.0, 1}, {21.5, 0}, {22.5, 1}}) {
        kept->setX(x);
        EXPECT_TRUE(samePatches(draw(&keptSent), walk())) << x;
        EXPECT_EQ(keptSent, sent) << x;
    }
}

TEST_F(KeptPaintTest, APictureLostOnAPageWalksAgainOnlyWhatShowsPicturesOnPages) {
    const auto unshared = create<Sprite>();
    unshared->setKeepsPaint(true);
    // The last argument asks for mipmaps, which keeps this picture off the shared pages.
    unshared->addChild(create<Image>(Texture::fromBitmap(Bitmap(8, 8, true, OPAQUE | BLUE), true)));
    root->addChild(unshared);
    draw();
    int keptSent = 0;
    // Nothing in the tree shows this texture, yet losing it makes the sprites with pictures on
    // pages walk again. The one sprite without such a picture is the only one to send what it
    // kept.
    solidTexture(4, 4, OPAQUE | RED)->dispose();
    EXPECT_TRUE(samePatches(draw(&keptSent), walk()));
    EXPECT_EQ(keptSent, 1) << "only the sprite whose picture has mipmaps, which shares no page";
}

TEST_F(KeptPaintTest, ASpriteBelowThatChangesOnEveryRenderIsWalkedEveryTimeWhileItShows) {
    // The input belongs to the inner sprite, so it affects both kept sprites above it. The second
    // drawing follows without any change and would otherwise send the outer one.
    const auto input = create<TextInput>(40, 12);
    inner->addChild(input);
    draw();
    int keptSent = 0;
    draw(&keptSent);
    EXPECT_EQ(keptSent, 0) << "neither the inner kept sprite nor the outer one above it";

    input->setVisible(false);
    // Hiding the input is a change in itself, so this drawing walks and keeps anew; the next one
    // can send.
    draw();
    EXPECT_TRUE(samePatches(draw(&keptSent), walk()));
    EXPECT_EQ(keptSent, 1) << "hidden, it draws nothing";
    input->setVisible(true);
    EXPECT_TRUE(samePatches(draw(&keptSent), walk()));
    EXPECT_EQ(keptSent, 0);
}

/// Paints a colour that it changes without reporting it: what the check of the tests' build is for.
class Unreported final : public Quad {
public:
    Unreported() : Quad(10, 10) {}
    // Paints with its own field instead of the quad's colour, so no setter is involved that could
    // report the change.
    void render(Painter& painter, const Placement& placement) override { painter.paint({box(), sneaky}, placement); }
    std::uint32_t sneaky = RED;
};

// The tests' build walks a kept sprite afresh before sending what it kept, and fails where the two differ.
TEST_F(KeptPaintTest, TheTestsBuildFindsAChangeThatWasNotReported) {
    const auto sprite = show<Sprite>();
    sprite->setName("holder");
    sprite->setKeepsPaint(true);
    const auto unreported = create<Unreported>();
    sprite->addChild(unreported);
    // Named in full because the fixture has a draw of its own that hides this one. The screen's
    // drawing goes through the real painter, where the comparison takes place.
    ScreenTest::draw();
    unreported->sneaky = GREEN;
    // A move alone leaves the kept paint usable, so the holder is about to send it shifted. The
    // fresh walk made for comparison then meets the green that was not reported, and the error
    // names the holder.
    sprite->setX(1);
    EXPECT_THAT(support::errorOf([this] { ScreenTest::draw(); }),
                testing::HasSubstr("\"holder\" sends a kept paint that its walk no longer paints"));
}

}  // namespace
}  // namespace platform
