/*
 * Builds small scenes on a 200 by 160 test screen and compares what is drawn with pixels worked
 * out by hand, with the same scene drawn in a plainer way, or with a picture painted in software.
 * Several tests also read frameStats for the frame just drawn, to show that patches were batched
 * or passed over and not merely drawn correctly. Tests of flattened and kept sprites first draw
 * the plain sprite, copy its picture and statistics, and only then switch the shortcut on. The
 * order of these steps matters, since each drawing can leave behind state that the next one uses.
 */
#include <functional>
#include <map>
#include <numbers>

#include "platform/core/Random.h"
#include "platform/display/Clip.h"
#include "platform/display/Gpu.h"
#include "platform/display/KeptPaint.h"
#include "platform/display/Recording.h"
#include "support/ScreenTest.h"

namespace platform {
namespace {

using support::BLACK;
using support::BLUE;
using support::GREEN;
using support::IsColor;
using support::OPAQUE;
using support::RED;
using support::solidTexture;
using support::YELLOW;

/// 40 by 40: red and green above, blue and yellow below.
Bitmap fourColors() {
    Bitmap sheet(40, 40);
    // OPAQUE supplies the alpha bits that the plain colour constants lack.
    sheet.fillRect({0, 0, 20, 20}, OPAQUE | RED);
    sheet.fillRect({20, 0, 20, 20}, OPAQUE | GREEN);
    sheet.fillRect({0, 20, 20, 20}, OPAQUE | BLUE);
    sheet.fillRect({20, 20, 20, 20}, OPAQUE | YELLOW);
    return sheet;
}

class Rendering : public support::ScreenTest {
protected:
    // The expected pixels and the counts of patches on and off screen depend on this size.
    Rendering() : ScreenTest(200, 160) {}
};

TEST_F(Rendering, TransformsAndOpacityAccumulateDownTheTree) {
    const auto outer = show<Sprite>();
    outer->setPosition(100, 20);
    outer->setScale(2);
    outer->setRotation(std::numbers::pi / 2);
    outer->setAlpha(0.5);
    // Less its pivot, the quad spans x 10 to 40 and y 0 to 10 in the outer sprite. Doubled, that
    // is 20 to 80 by 0 to 20. The quarter turn takes (x, y) to (-y, x), giving x -20 to 0 and y 20
    // to 80, and the position then adds (100, 20).
    const auto quad = create<Quad>(30, 10, 0xFF8000);
    quad->setPosition(15, 0);
    quad->setPivotX(5);
    quad->setAlpha(0.5);
    outer->addChild(quad);

    // The quad covers x from 80 to 100 and y from 40 to 100.
    EXPECT_THAT(pixel(81, 41), IsColor(0x402000));
    // The two alphas of 0.5 multiply to 0.25, and a quarter of 0xFF8000 over black is 0x402000.
    EXPECT_THAT(pixel(98, 98), IsColor(0x402000));
    // One point just outside each of the four edges, so a wrong size, pivot or turn shows up.
    for (const auto& [x, y] : {std::pair{78, 70}, {101, 70}, {90, 38}, {90, 101}}) EXPECT_EQ(pixel(x, y), BLACK);
    outer->setVisible(false);
    EXPECT_EQ(pixel(90, 70), BLACK);
}

TEST_F(Rendering, TintMultipliesAndTranslucentPixelsBlend) {
    stage().setColor(BLUE);
    show<Image>(solidTexture(10, 10, 0xFFFF8040))->setColor(0x80FF00);
    show<Image>(solidTexture(10, 10, 0x80FF0000))->setX(20);
    // Each channel is multiplied on its own: 0xFF by 0x80 gives 0x80, 0x80 by 0xFF gives 0x80, and
    // 0x40 by 0 gives 0.
    EXPECT_THAT(pixel(5, 5), IsColor(0x808000));
    // An alpha of 0x80 lets about half of the blue stage through: 0x80 of red and the remaining
    // 0x7F of blue.
    EXPECT_THAT(pixel(25, 5), IsColor(0x80007F));
}

TEST_F(Rendering, AFramePutsItsPivotOnTheOrigin) {
    const auto sheet = Texture::fromBitmap(fourColors());
    // The second region is measured inside the first, so (0, 20) in the right half is (20, 20) on
    // the sheet, the yellow square. The frame's width and height of 0 leave the size at the
    // region's own 20 by 20.
    const auto image = show<Image>(sheet->subTexture({20, 0, 20, 40})->subTexture({0, 20, 20, 20}, Rect{5, 15, 0, 0}));
    image->setPosition(50, 50);
    // The frame's corner (5, 15) is subtracted from the position: 50 - 5 is 45 and 50 - 15 is 35.
    EXPECT_EQ(image->bounds(), (Rect{45, 35, 20, 20}));
    EXPECT_EQ(pixel(45, 35), YELLOW);
    EXPECT_EQ(pixel(64, 54), YELLOW);
    EXPECT_EQ(pixel(44, 35), BLACK);

    // A negative corner moves the picture inward: the red square starts 10 pixels inside a 50 by
    // 40 frame, at (60, 60), and the margin before it stays empty.
    image->setTexture(sheet->subTexture({0, 0, 20, 20}, Rect{-10, -10, 50, 40}));
    EXPECT_EQ(image->bounds(), (Rect{50, 50, 50, 40})) << "trimmed margins count in the size";
    EXPECT_EQ(pixel(55, 55), BLACK);
    EXPECT_EQ(pixel(60, 60), RED);
}

TEST_F(Rendering, ARegionOfASheetRepeats) {
    const auto image = show<Image>(Texture::fromBitmap(fourColors())->subTexture({0, 0, 40, 20}));
    image->setRepeat(3, 2);
    // Three repeats of the 40 wide region fill 120, and two of its 20 rows fill 40, so nothing is
    // stretched.
    image->setWidth(120);
    image->setHeight(40);
    const Bitmap screen = screenshot();
    for (int stripe = 0; stripe < 6; ++stripe) {
        // Row 30 lies in the second repeat downwards. Running on into the sheet instead of
        // starting the region again would show blue and yellow here.
        EXPECT_THAT(screen.pixel(stripe * 20 + 10, 30), IsColor(stripe % 2 ? GREEN : RED));
    }
    EXPECT_THAT(screen.pixel(125, 30), IsColor(BLACK));
}

TEST_F(Rendering, AClipShowsItsCurrentFrame) {
    const auto sheet = Texture::fromBitmap(fourColors());
    const auto clip =
        show<Clip>(std::vector{sheet->subTexture({0, 0, 20, 20}), sheet->subTexture({0, 20, 20, 20})}, 10);
    // The clip gets its time from this clock, so stepFrames can carry it from the red picture to
    // the blue one.
    display().clock().add(clip);
    EXPECT_EQ(pixel(10, 10), RED);
    stepFrames(4);
    EXPECT_EQ(pixel(10, 10), BLUE);
}

TEST_F(Rendering, AFlattenedSpriteKeepsItsPictureButStillMoves) {
    const auto layer = show<Sprite>();
    layer->addChild(create<Image>(solidTexture(20, 20, OPAQUE | RED)));
    // Flattened at x -100, the image is recorded although none of it shows. Moving the layer to
    // 150 brings it to x 50 to 70.
    layer->getChildAt(0)->setX(-100);
    layer->flatten();
    layer->removeChildren();
    layer->addChild(create<Quad>(20, 20, GREEN));

    layer->setX(150);
    EXPECT_EQ(pixel(60, 10), RED) << "off screen when it was flattened, and gone since";
    // The green quad was added after flattening and would lie at x 150 to 170. It stays unseen
    // until unflatten returns to the live children.
    EXPECT_EQ(pixel(160, 10), BLACK);
    layer->unflatten();
    EXPECT_EQ(pixel(60, 10), BLACK);
    EXPECT_EQ(pixel(160, 10), GREEN);
    // The image had already been removed, so the recording was the last thing holding the red
    // texture. Unflattening must let go of it.
    EXPECT_EQ(liveTextureCount(), 0U);
}

TEST_F(Rendering, AFlattenedSpritePassesOverWhatLiesFarOffScreenAndDrawsTheSame) {
    const std::array textures{solidTexture(10, 10, OPAQUE | RED), solidTexture(10, 10, OPAQUE | GREEN)};
    const auto layer = show<Sprite>();
    // With half a run to a row, two rows make one run and the eight rows make four. A whole run
    // can then lie above or below the screen.
    constexpr int COLUMNS = static_cast<int>(Recording::RUN_LENGTH) / 2;
    for (int index = 0; index < 8 * COLUMNS; ++index) {
        // The texture changes every three images, so drawing in runs has to cope with runs that do
        // not begin where a texture does.
        const auto image = create<Image>(textures[static_cast<std::size_t>(index / 3 % 2)]);
        // The rows start at y -100, -76 and so on to 68. With the layer at 0 the first four are
        // off screen; at -40 the first six are; at 130 the last two are.
        image->setPosition(12.0 * (index % COLUMNS), 24.0 * (index / COLUMNS) - 100);
        layer->addChild(image);
    }
    // From far above the screen to below it, so that different runs are passed over.
    for (const double y : {0.0, -40.0, 130.0}) {
        layer->setY(y);
        const Bitmap expected = screenshot();
        // A copy, because the next drawing replaces the figures.
        const FrameStats whole = frameStats();
        layer->flatten();
        EXPECT_TRUE(screenshot() == expected) << y;
        EXPECT_EQ(frameStats().drawCalls, whole.drawCalls) << y;
        EXPECT_EQ(frameStats().patchesDrawn, whole.patchesDrawn) << y;
        // Patches in a run that is passed over are not counted one by one, so this count falls
        // while the drawn patches and draw calls stay equal.
        EXPECT_LT(frameStats().patchesOffScreen, whole.patchesOffScreen) << y;
        // The next position needs a plain drawing to compare with.
        layer->unflatten();
    }
}

TEST_F(Rendering, AKeptSpriteMovedPassesOverTheRunsOfPatchesThatLeftTheScreenAndDrawsTheSame) {
    const std::array textures{solidTexture(10, 10, OPAQUE | RED), solidTexture(10, 10, OPAQUE | GREEN)};
    const auto layer = show<Sprite>();
    // Each run of patches a block of four by four, the blocks four by two.
    constexpr int SIDE = 4;
    for (int index = 0; index < 8 * static_cast<int>(KeptPaint::RUN_LENGTH); ++index) {
        const int block = index / static_cast<int>(KeptPaint::RUN_LENGTH);
        const int place = index % static_cast<int>(KeptPaint::RUN_LENGTH);
        const auto image = create<Image>(textures[static_cast<std::size_t>(index / 3 % 2)]);
        // The blocks together cover 190 by 94 pixels, so at (0, 0) every patch is on the screen.
        image->setPosition(48.0 * (block % SIDE) + 12.0 * (place % SIDE),
                           48.0 * (block / SIDE) + 12.0 * (place / SIDE));
        layer->addChild(image);
    }
    // Kept where it all shows, then moved so that runs leave the screen over each edge, some of them in part.
    for (const Point at : {Point{0, -70}, Point{0, 130}, Point{-100, 0}, Point{150, 0}}) {
        layer->setPosition(at);
        const Bitmap expected = screenshot();
        const FrameStats whole = frameStats();
        layer->setPosition(0, 0);
        layer->setKeepsPaint(true);
        // This drawing makes the sprite keep its paint at (0, 0). Without it, the sprite would
        // first be kept at the place under test, and no move of kept paint would be tried.
        draw();
        layer->setPosition(at);
        EXPECT_TRUE(screenshot() == expected) << at.x << ", " << at.y;
        EXPECT_EQ(frameStats().drawCalls, whole.drawCalls) << at.x << ", " << at.y;
        EXPECT_EQ(frameStats().patchesDrawn, whole.patchesDrawn) << at.x << ", " << at.y;
        EXPECT_LT(frameStats().patchesOffScreen, whole.patchesOffScreen) << at.x << ", " << at.y;
        // Stops keeping, so that the next expected picture comes from a plain drawing.
        layer->setKeepsPaint(false);
    }
}

TEST_F(Rendering, ASpriteOffScreenIsPassedOverUntilWhatItHoldsReachesTheScreen) {
    // Three levels, with the image two below the sprite that is moved off screen, so a change deep
    // down has to reach the bounds kept further up.
    struct Far {
        std::shared_ptr<Sprite> sprite = create<Sprite>();
        std::shared_ptr<Sprite> holder = create<Sprite>();
        std::shared_ptr<Image> image = create<Image>(solidTexture(20, 20, OPAQUE | RED));
    };
    const std::vector<std::pair<std::string, std::function<void(Far&)>>> changes{
        {"the image moves", [](Far& far) { far.image->setX(-500); }},
        {"the image gets a matrix", [](Far& far) { far.image->setMatrix(Matrix::translation(-500, 0)); }},
        {"the holder is mirrored", [](Far& far) { far.holder->setScaleX(-25); }},
        {"the image gets a wider picture",
         [](Far& far) {
             far.image->setTexture(
                 solidTexture(20, 20, OPAQUE | RED)->subTexture({0, 0, 20, 20}, Rect{500, 0, 520, 20}));
         }},
        {"a child arrives",
         [](Far& far) {
             const auto quad = create<Quad>(20, 20, RED);
             quad->setX(-500);
             far.holder->addChild(quad);
         }},
        {"a child leaves for a sprite on screen",
         [this](Far& far) {
             const auto onScreen = show<Sprite>();
             onScreen->addChild(far.image);
         }},
    };
    for (const auto& [change, apply] : changes) {
        stage().removeChildren();
        Far far;
        stage().addChild(far.sprite);
        far.sprite->addChild(far.holder);
        far.holder->addChild(far.image);
        far.sprite->setX(500);
        // Drawing before the change matters: it lets the sprite be judged off screen once, so that
        // a judgement not renewed afterwards would leave the pixel black.
        EXPECT_EQ(pixel(10, 10), BLACK) << change;
        // A sum of zero means the image was not even looked at; a patch tested and rejected would
        // count in patchesOffScreen.
        EXPECT_EQ(frameStats().patchesDrawn + frameStats().patchesOffScreen, 0) << change << ": it was passed over";
        apply(far);
        EXPECT_EQ(pixel(10, 10), RED) << change;
    }
}

/// A patch of its own, which a test may move without telling anyone.
struct Blob final : DisplayObject {
    // Has to cover what render paints, as the bounds of the sprites above are built from it.
    Rect extent(const Matrix& transform) const override { return transform.transformBounds(area); }
    void render(Painter& painter, const Placement& placement) override { painter.paint({area, RED}, placement); }
    Rect area{0, 0, 20, 20};
};

/// Paints a backdrop of its own under its children, and forgets to measure it.
struct Backdrop final : Sprite {
    // Only the painting is overridden. The bounds still come from the children, so the 60 by 60
    // backdrop goes unmeasured.
    void render(Painter& painter, const Placement& placement) override {
        painter.paint({{0, 0, 60, 60}, GREEN}, placement);
        Sprite::render(painter, placement);
    }
};

// The tests' build measures the bounds afresh before each walk and checks every patch against them, so that a
// sprite that would vanish at the edge of the screen fails wherever it is drawn.
TEST_F(Rendering, PaintBoundsThatAreNotKeptUpFailTheWalk) {
    const std::vector<std::tuple<std::string, std::function<void()>, std::string>> faults{
        {"a patch that moves without paintChanged",
         [this] {
             const auto holder = show<Sprite>();
             holder->setName("holder");
             const auto blob = create<Blob>();
             holder->addChild(blob);
             // Makes the holder keep bounds of (0, 0) to (20, 20) before the area is changed
             // behind its back.
             screenshot();
             blob->area = {100, 100, 20, 20};
         },
         "\"holder\" keeps the paint bounds (0, 0) to (20, 20) but paints (100, 100) to (120, 120)"},
        {"a sprite that paints more than its children, on the screen",
         [this] {
             const auto backdrop = show<Backdrop>();
             backdrop->setName("backdrop");
             backdrop->addChild(create<Blob>());
         },
         "\"backdrop\" paints (0, 0) to (60, 60) beyond its paint bounds, placed at (0, 0) to (20, 20)"},
        {"a sprite that paints more than its children, passed over", [this] { show<Backdrop>()->setName("backdrop"); },
         "\"backdrop\" paints (0, 0) to (60, 60) beyond its paint bounds, nothing"},
    };
    for (const auto& [fault, make, message] : faults) {
        // Clears away the previous faulty sprite, which could otherwise raise its own error in
        // this round.
        stage().removeChildren();
        make();
        EXPECT_THAT(support::errorOf([this] { screenshot(); }), testing::HasSubstr(message)) << fault;
    }
}

/// Whatever moves inside a tree, partly off the screen or kept, it looks as a tree drawn afresh would.
TEST_F(Rendering, WhatIsPassedOverNeverChangesThePicture) {
    const std::array colors{RED, GREEN, BLUE, YELLOW};
    const auto upTo = [](int limit) { return Random::getInstance().below(limit); };
    // Whole numbers from -300 to 299. Together with scales of 1 and 2 they keep every edge on a
    // pixel boundary, so the software picture can match exactly.
    const auto somewhere = [&] { return upTo(600) - 300.0; };
    // Held by the tree, which never lets go of them.
    std::vector<Sprite*> sprites{&stage()};
    std::map<const DisplayObject*, std::uint32_t> colorOf;
    std::vector<std::shared_ptr<Image>> images;
    for (int index = 0; index < 12; ++index) {
        const auto sprite = create<Sprite>();
        sprite->setPosition(somewhere(), somewhere());
        // Half of them keep what they paint, which must not change the picture either.
        sprite->setKeepsPaint(index % 2 == 0);
        // The parent is picked among the stage and the sprites made so far, which gives trees of
        // varying depth and never a cycle.
        sprites[static_cast<std::size_t>(upTo(static_cast<int>(sprites.size())))]->addChild(sprite);
        sprites.push_back(sprite.get());
    }
    const auto newImage = [&] {
        const std::uint32_t color = colors[static_cast<std::size_t>(upTo(4))];
        const auto image = create<Image>(solidTexture(10 + upTo(40), 10 + upTo(40), OPAQUE | color));
        // Written for every new image, so an address reused after an image was freed does not keep
        // the old colour.
        colorOf[image.get()] = color;
        return image;
    };
    for (int index = 0; index < 40; ++index) {
        const auto image = newImage();
        image->setPosition(somewhere(), somewhere());
        sprites[static_cast<std::size_t>(upTo(static_cast<int>(sprites.size())))]->addChild(image);
        images.push_back(image);
    }
    const auto expected = [&] {
        Bitmap picture(200, 160, false, OPAQUE);
        // Walks the children depth first in their order, so later ones cover earlier ones as on
        // the screen. Only the live tree is read, never anything kept from a drawing.
        std::function<void(const Sprite&)> paint = [&](const Sprite& sprite) {
            for (const auto& child : sprite.children()) {
                if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) {
                    paint(*inner);
                } else {
                    const Rect box = child->boundsIn(stage());
                    picture.fillRect({static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                                      static_cast<int>(box.height)},
                                     OPAQUE | colorOf.at(child.get()));
                }
            }
        };
        paint(stage());
        return picture;
    };
    for (int step = 0; step < 60; ++step) {
        // Checked before each change, so step 0 tests the untouched tree and a failure tells how
        // many changes led to it.
        ASSERT_TRUE(screenshot() == expected()) << "after " << step << " changes";
        // Starts at 1 to leave out the stage, which must stay in place as the root that the bounds
        // are measured in.
        Sprite* sprite = sprites[1 + static_cast<std::size_t>(upTo(static_cast<int>(sprites.size()) - 1))];
        const auto& image = images[static_cast<std::size_t>(upTo(static_cast<int>(images.size())))];
        switch (upTo(5)) {
            case 0: sprite->setPosition(somewhere(), somewhere()); break;
            case 1: sprite->setScale(1 + upTo(2)); break;
            case 2: image->setPosition(somewhere(), somewhere()); break;
            case 3: sprite->addChild(image); break;
            default: {
                const auto replaced = newImage();
                replaced->setPosition(image->position());
                // Takes the old image's index, so the replacement lies at the same depth among its
                // siblings.
                image->parent()->addChildAt(replaced, image->parent()->getChildIndex(*image));
                image->removeFromParent();
                // Comes last because image refers to this very slot: assigned earlier,
                // removeFromParent would take out the replacement. The slot's number is the
                // distance from the start of the vector.
                images[static_cast<std::size_t>(&image - images.data())] = replaced;
            }
        }
    }
}

TEST_F(Rendering, ALostContextEmptiesTexturesUntilTheyAreRefilled) {
    const auto sheet = Texture::fromBitmap(fourColors());
    const auto layer = show<Sprite>();
    layer->addChild(create<Image>(sheet->subTexture({20, 0, 20, 20})));
    layer->flatten();
    const auto restoring = solidTexture(20, 20, OPAQUE | BLUE);
    // Refills with yellow instead of the first blue, so the picture shows that the pixels came
    // from this callback.
    restoring->setOnRestore({this, [&] { restoring->upload(Bitmap(20, 20, true, OPAQUE | YELLOW)); }});
    show<Image>(restoring)->setX(50);
    std::vector<bool> hadPixels;
    // Notes which textures have pixels when the event arrives. The one with a restore callback is
    // already refilled by then; the sheet is still empty.
    display().addEventListener(DisplayEvent::CONTEXT_CREATED, this, [&] {
        hadPixels = {sheet->hasPixels(), restoring->hasPixels()};
    });
    ASSERT_EQ(pixel(10, 10), GREEN);

    loseContext();
    EXPECT_THAT(hadPixels, testing::ElementsAre(false, true));
    EXPECT_EQ(pixel(10, 10), BLACK);
    EXPECT_EQ(pixel(60, 10), YELLOW);
    sheet->upload(fourColors());
    // The layer was not flattened again: its recording draws from the sheet, so new pixels in the
    // sheet are enough.
    EXPECT_EQ(pixel(10, 10), GREEN);
}

TEST_F(Rendering, DisposingASheetFreesItAndDisposingARegionDoesNot) {
    const auto sheet = Texture::fromBitmap(fourColors());
    const auto image = show<Image>(sheet->subTexture({0, 0, 20, 20}));
    // This is the region's texture, not the sheet's; the shared pixels stay as long as the sheet
    // does.
    image->texture()->dispose();
    EXPECT_EQ(pixel(10, 10), RED);
    sheet->dispose();
    EXPECT_EQ(pixel(10, 10), BLACK);
    EXPECT_EQ(liveTextureCount(), 0U);
    EXPECT_ERROR(sheet->upload(fourColors()), "disposed");
}

TEST_F(Rendering, BadTextureDataIsRefusedByName) {
    // The length is given because the data holds zero bytes, at which a plain C string would end.
    EXPECT_ERROR(Texture::fromCompressed(std::string_view("ATF\0\0\1\2", 7), "Decor_1"), "\"Decor_1\"");
    EXPECT_ERROR(Texture::fromBitmap({}), "empty");
    EXPECT_ERROR(solidTexture(4, 4, 0)->upload(Bitmap(8, 4)), "8x4");
    // The refused calls must leave no texture behind.
    EXPECT_EQ(liveTextureCount(), 0U);
    show<Image>(Texture::fromCompressed(fourColors().encodePng(), "Decor_1"));
    EXPECT_EQ(pixel(30, 30), YELLOW);
}

// Too large for a shared page, it goes to the GPU a band of rows at a time.
TEST_F(Rendering, ALargePictureFileShowsWhatItsPictureShows) {
    Bitmap large(180, 300);
    large.fillRect({0, 0, 180, 300}, OPAQUE | BLUE);
    large.fillRect({10, 31, 50, 200}, 0x80000000 | RED);
    large.fillRect({100, 250, 80, 50}, OPAQUE | YELLOW);
    const auto image = show<Image>(Texture::fromBitmap(large));
    // Halved, the 300 rows take 150 and fit on the screen, so rows lost or shifted anywhere would
    // show in the comparison.
    image->setScale(0.5);
    const Bitmap expected = screenshot();
    image->setTexture(Texture::fromCompressed(large.encodePng(), "Decor_1"));
    EXPECT_EQ(screenshot(), expected);
}

TEST_F(Rendering, MipmapsAverageWhatAReductionWouldSkip) {
    Bitmap stripes(64, 64, false, OPAQUE);
    // Two red columns in every eight, a quarter of the picture.
    for (int x = 0; x < 64; x += 8) stripes.fillRect({x, 0, 2, 64}, OPAQUE | RED);
    show<Image>(Texture::fromBitmap(stripes, true))->setScale(0.125);
    // At an eighth of the size each screen pixel stands for 8 by 8 texels, and a quarter of 0xFF
    // is 0x40. Reading single texels would give full red or black.
    EXPECT_THAT(pixel(4, 4), IsColor(0x400000));
}

TEST_F(Rendering, InterleavedTexturesShareDrawCallsAndWhatIsOffScreenIsSkipped) {
    // With mipmaps, each has a picture of its own instead of a place on a shared page.
    const auto own = [](std::uint32_t color) {
        return Texture::fromBitmap(Bitmap(10, 10, true, OPAQUE | color), true);
    };
    const std::array textures{own(RED), own(GREEN)};
    for (std::size_t index = 0; index < 10; ++index) show<Image>(textures[index % 2])->setX(32.0 * index);
    // A position that is not a number fails every comparison, and the quad must still be counted
    // as off screen.
    show<Quad>(10, 10)->setX(std::nan(""));
    draw();
    // The images do not overlap, so those of one texture may be drawn together: one call for each
    // texture instead of one for each image.
    EXPECT_EQ(frameStats().drawCalls, 2);
    // Images at x 0 to 192 in steps of 32 are the seven that show. Those at 224, 256 and 288 and
    // the quad without a position make the four off screen.
    EXPECT_EQ(frameStats().patchesDrawn, 7);
    EXPECT_EQ(frameStats().patchesOffScreen, 4);
}

TEST_F(Rendering, BatchingNeverChangesWhatLiesOnTop) {
    const std::array colors{RED, GREEN, BLUE, YELLOW};
    std::vector<TexturePtr> textures;
    for (const std::uint32_t color : colors) textures.push_back(solidTexture(1, 1, OPAQUE | color));
    const auto upTo = [](int limit) { return Random::getInstance().below(limit); };
    Bitmap expected(200, 160, false, OPAQUE);
    constexpr int COUNT = 300;
    for (int index = 0; index < COUNT; ++index) {
        // Places run from 20 pixels before the left and top edges to the last column and row, so
        // many overlap and some are cut off.
        const PixelRect place{upTo(220) - 20, upTo(180) - 20, 1 + upTo(30), 1 + upTo(30)};
        const auto choice = static_cast<std::size_t>(upTo(4));
        show<Image>(textures[choice])
            ->setMatrix(Matrix::scaling(place.width, place.height).then(Matrix::translation(place.x, place.y)));
        expected.fillRect(place, OPAQUE | colors[choice]);
    }
    EXPECT_TRUE(screenshot() == expected);
    // Fewer than 60 calls for 300 images, which shows that batching took place and the equal
    // picture was not had by drawing one at a time.
    EXPECT_LT(frameStats().drawCalls, COUNT / 5);
}

TEST_F(Rendering, TheStatisticsPanelSitsInItsCornerAboveEverything) {
    display().showStatsAt(Corner::BottomLeft, 2);
    // Added after the panel and covering the whole screen, so the panel shows only if it is drawn
    // above the scene.
    show<Quad>(200, 160, RED);
    drawsEveryFrame = true;
    stepFrames(20);
    saveScreenshot("stats-panel");
    const Bitmap screen = screenshot();
    // Red dimmed from 0xFF to 0x4F, the scene seen through the panel's ground.
    EXPECT_THAT(screen.pixel(0, 159), IsColor(0x4F0000));
    EXPECT_THAT(screen.pixel(100, 159), IsColor(RED));
    // Neither the red scene nor the dimmed ground has any blue, so a strong blue part marks the
    // letters.
    const auto isLettering = [](std::uint32_t color) { return (color & BLUE) > 0x80; };
    EXPECT_GT(std::ranges::count_if(screen.pixels(), isLettering), 50);
}

}  // namespace
}  // namespace platform
