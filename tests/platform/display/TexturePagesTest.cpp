/*
 * Checks that small pictures packed into shared pages on the GPU look and behave as if each had a
 * picture of its own. The drawing tests take a screenshot with one texture, swap in another on the
 * same image and demand equal pixels. The others follow the room in the pages: who shares it, when
 * it is given back and reused, when a page comes or goes, and what is shown after the context is
 * lost. TexturePages is one shared instance, so its page counts cover the textures of the whole
 * test.
 */
#include "platform/core/Error.h"
#include "platform/display/Gpu.h"
#include "platform/display/Image.h"
#include "platform/display/TexturePages.h"
#include "support/ScreenTest.h"

namespace platform {
namespace {

using support::BLACK;
using support::BLUE;
using support::GREEN;
using support::OPAQUE;
using support::RED;
using support::solidTexture;
using support::YELLOW;

/// 9 by 7, a different colour at each edge and translucent in a corner, as texts with glows are.
Bitmap framed() {
    Bitmap picture(9, 7, true, OPAQUE | YELLOW);
    picture.fillRect({0, 0, 9, 1}, OPAQUE | RED);
    picture.fillRect({0, 6, 9, 1}, OPAQUE | GREEN);
    picture.fillRect({0, 1, 1, 5}, OPAQUE | BLUE);
    // Set last, because the green row would otherwise cover this corner.
    picture.setPixel(8, 6, 0x80FFFFFF);
    return picture;
}

class TexturePagesTest : public support::ScreenTest {
protected:
    TexturePagesTest() : ScreenTest(200, 160) {}

    static TexturePages& pages() { return TexturePages::getInstance(); }
};

TEST_F(TexturePagesTest, SmallPicturesShareAPageAndDrawTogether) {
    const auto red = solidTexture(10, 10, OPAQUE | RED);
    const auto green = solidTexture(10, 10, OPAQUE | GREEN);
    // One pixel more than MOST_WIDTH is enough to keep a picture out of the pages; the mipmapped
    // one stays out in spite of its small size.
    const auto big = solidTexture(TexturePages::MOST_WIDTH + 1, 4, OPAQUE | BLUE);
    const auto mipmapped = Texture::fromBitmap(Bitmap(8, 8), true);
    EXPECT_EQ(red->picture(), green->picture());
    EXPECT_NE(big->picture(), red->picture());
    EXPECT_NE(mipmapped->picture(), red->picture());
    EXPECT_EQ(pages().pageCount(), 1U);
    // Textures are counted, not pictures: red and green count as two although they share one.
    EXPECT_EQ(liveTextureCount(), 4U);

    // The images stand 16 apart and are 10 wide, so x = 21 falls in the second one, which spans 16
    // to 26. Red and green alternate, so a single draw call is possible only because both lie in
    // the same page.
    for (std::size_t index = 0; index < 10; ++index) show<Image>(index % 2 == 0 ? red : green)->setX(16.0 * index);
    EXPECT_EQ(pixel(5, 5), RED);
    EXPECT_EQ(pixel(21, 5), GREEN);
    EXPECT_EQ(frameStats().drawCalls, 1);
}

/// Scaled and between pixels, a shared picture's edges must blend only with themselves, as they do on their own.
TEST_F(TexturePagesTest, EdgesDrawAsOnAPictureOfItsOwn) {
    // These go into the page first, so that strong colours share it with the picture under test
    // and would show if its edges took in anything from outside.
    const auto neighbours = std::vector{solidTexture(30, 30, OPAQUE | RED), solidTexture(30, 30, OPAQUE | BLUE)};
    const auto shared = Texture::fromBitmap(framed());
    const auto own = Texture::fromBitmap(framed(), true);
    // Without these two conditions the comparison below would prove nothing: one texture must be
    // in the shared page and the other out of it.
    ASSERT_EQ(shared->picture(), neighbours.front()->picture());
    ASSERT_NE(own->picture(), shared->picture());

    const auto image = show<Image>(own);
    // Fractions in place and scale make the edges fall between pixels, where blending with a
    // neighbour would show.
    image->setPosition(10.3, 20.6);
    image->setScale(7.3);
    image->setAlpha(0.8);
    const Bitmap expected = screenshot();
    image->setTexture(shared);
    EXPECT_TRUE(screenshot() == expected);
}

/// A text's box is mostly clear: only its ink goes to the GPU, and it must draw as the whole box would, however it is
/// placed, scaled or turned, snapped to pixels or not.
TEST_F(TexturePagesTest, TheInkOfAPictureDrawsAsTheWholePicture) {
    Bitmap box(40, 30);
    box.copyPixels(framed(), framed().rect(), 12, 9);
    const auto whole = Texture::fromBitmap(box);
    const auto inked = Texture::fromInkOf(box);
    // The ink is 9 by 7 and the region 11 by 9: one clear pixel is kept on each side for the edges
    // to blend with. The bounds still tell the size of the whole box.
    EXPECT_EQ(inked->region().width, 11);
    EXPECT_EQ(inked->region().height, 9);
    EXPECT_EQ(inked->bounds(), whole->bounds());
    // Drawn only where its ink may lie, the box gives the same texture.
    const auto inkedPart = Texture::fromInkOf(box.cropped({8, 5, 20, 16}), {-8, -5, 40, 30});
    // The crop covers x 8 to 28 and y 5 to 21, which holds the ink at 12 to 21 and 9 to 16. The
    // second argument is the whole box as seen from the crop's corner, hence its origin of (-8,
    // -5).
    EXPECT_EQ(inkedPart->region().width, 11);
    EXPECT_EQ(inkedPart->bounds(), whole->bounds());

    struct Placement {
        Point at;
        double scale;
        double rotation;
        bool snaps;
    };
    for (const auto& [at, scale, rotation, snaps] :
         {Placement{{10.3, 20.6}, 3.7, 0, true}, Placement{{5.5, 7.25}, 0.7, 0, false},
          Placement{{60.4, 2.2}, 2.3, 0.4, false}, Placement{{1, 1}, 1, 0, true}}) {
        const auto image = show<Image>(whole);
        image->setPosition(at);
        image->setScale(scale);
        image->setRotation(rotation);
        image->setSnapsToPixels(snaps);
        image->setAlpha(0.8);
        const Bitmap expected = screenshot();
        // Swapping the texture must leave the layout alone as well as the pixels.
        const Rect measured = image->bounds();
        for (const auto& texture : {inked, inkedPart}) {
            image->setTexture(texture);
            EXPECT_EQ(image->bounds(), measured) << scale;
            EXPECT_TRUE(screenshot() == expected) << "at " << at.x << ", " << at.y << " by " << scale;
        }
        // Otherwise this image would also be in the screenshots of the next placement.
        image->removeFromParent();
    }

    // Ink that reaches an edge keeps it, and a clear picture keeps a pixel.
    Bitmap edge(20, 10);
    edge.setPixel(19, 0, OPAQUE | RED);
    // The pixel is in the top right corner, so a clear border fits only to its left and below it:
    // 2 by 2.
    EXPECT_EQ(Texture::fromInkOf(edge)->region().width, 2);
    EXPECT_EQ(Texture::fromInkOf(edge)->region().height, 2);
    const auto clear = Texture::fromInkOf(Bitmap(20, 10));
    EXPECT_EQ(clear->region().width * clear->region().height, 1);
    EXPECT_EQ(clear->bounds(), (Rect{0, 0, 20, 10}));
    // The box would start at x = 2, to the right of the bitmap's own left edge, so it does not
    // contain the bitmap.
    EXPECT_THROW(Texture::fromInkOf(edge, {2, 0, 20, 10}), Error);
}

TEST_F(TexturePagesTest, FreedRoomIsReusedAndAnEmptyPageGoes) {
    // Counted before the first texture, so that the end of the test can show that the page's
    // picture went too.
    const std::size_t pictures = Gpu::getInstance().pictureCount();
    // The anchor keeps the page in use while the room beside it is freed and filled again.
    auto anchor = solidTexture(20, 20, OPAQUE | RED);
    const auto first = solidTexture(20, 20, OPAQUE | RED);
    const auto image = show<Image>(first);
    first->dispose();
    EXPECT_TRUE(first->isDisposed());
    EXPECT_ERROR(first->upload(Bitmap(20, 20)), "disposed");

    auto second = solidTexture(20, 20, OPAQUE | BLUE);
    EXPECT_EQ(second->region(), first->region());
    EXPECT_EQ(pixel(10, 10), BLACK) << "a disposed picture draws nothing, not what now lies in its place";
    image->setTexture(second);
    EXPECT_EQ(pixel(10, 10), BLUE);

    // Copied now, because `second` is reset before the comparison.
    const Rect place = second->region();
    // The image shares ownership of its texture. Once it shows the anchor, `second` is the last
    // owner, and resetting it frees the room.
    image->setTexture(anchor);
    EXPECT_EQ(liveTextureCount(), 2U);
    second.reset();
    EXPECT_EQ(liveTextureCount(), 1U);
    EXPECT_EQ(solidTexture(20, 20, 0)->region(), place) << "the last texture that showed it gave it back";

    image->removeFromParent();
    // This makes the image let go of the anchor. `first` is disposed and holds no room, so
    // resetting the anchor then empties the page.
    image->setTexture(first);
    anchor.reset();
    EXPECT_EQ(pages().pageCount(), 0U);
    EXPECT_EQ(Gpu::getInstance().pictureCount(), pictures);
}

TEST_F(TexturePagesTest, AFullPageIsFollowedByAnother) {
    constexpr int SIDE = 200;
    std::vector<TexturePtr> textures;
    while (pages().pageCount() < 2) textures.push_back(solidTexture(SIDE, SIDE, OPAQUE | GREEN));
    EXPECT_EQ(textures.size(), 26U) << "five rows of five, and one more";
    const auto last = show<Image>(textures.back());
    EXPECT_EQ(pixel(10, 10), GREEN);
    // The image is now the only owner of the 26th texture, so the second page lasts until the
    // image is given another one.
    textures.pop_back();
    last->removeFromParent();
    last->setTexture(textures.front());
    EXPECT_EQ(pages().pageCount(), 1U);
}

TEST_F(TexturePagesTest, ALostContextRebuildsThePagesFromTheirPictures) {
    const auto refilled = solidTexture(20, 20, OPAQUE | BLUE);
    // Only this texture knows how to fill itself again; `forgotten` has no such handler and comes
    // back without pixels.
    refilled->setOnRestore({this, [&] { refilled->upload(Bitmap(20, 20, true, OPAQUE | YELLOW)); }});
    const auto forgotten = solidTexture(20, 20, OPAQUE | RED);
    const auto region = forgotten->subTexture({0, 0, 10, 10});
    show<Image>(refilled);
    show<Image>(region)->setX(50);
    ASSERT_EQ(pixel(55, 5), RED);

    loseContext();
    EXPECT_EQ(pixel(10, 10), YELLOW);
    EXPECT_FALSE(forgotten->hasPixels());
    EXPECT_FALSE(region->hasPixels());
    EXPECT_EQ(pixel(55, 5), BLACK) << "not refilled: whatever the new page holds there is not shown";
    // The region shows part of its parent's pixels, so filling the parent is enough to bring it
    // back.
    forgotten->upload(Bitmap(20, 20, true, OPAQUE | GREEN));
    EXPECT_TRUE(region->hasPixels());
    EXPECT_EQ(pixel(55, 5), GREEN);
}

}  // namespace
}  // namespace platform
