/*
 * Checks Bitmap and the pixel work around it: storage, PNG and JPEG coding, copying, blending,
 * filters and colour changes. Pixels are held premultiplied, so a test reads either the stored
 * words through pixels() or plain colours through pixel(), and the two differ for half-clear
 * colours. Pictures are built in memory, and JPEG input comes from libjpeg by way of orangeJpeg().
 * Filter tests share one red square, whose bounds and single pixels show how far an effect
 * reaches. Blending by lanes is held against the version for one pixel.
 */
#include "platform/canvas/Bitmap.h"

#include <cstdio>
#include <random>

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>

#include "platform/canvas/BitmapBands.h"
#include "platform/canvas/ColorTransform.h"
#include "platform/canvas/Filter.h"
#include "platform/canvas/Lanes.h"
#include "platform/canvas/Pixel.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

std::string orangeJpeg(int side) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and stores its address and size here.
    // Destroying the compressor does not free it, so that falls to the caller.
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = info.image_height = side;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> line;
    for (int x = 0; x < side; ++x) line.insert(line.end(), {240, 128, 16});
    // The same row is handed over until next_scanline, which the library advances, reaches the
    // height.
    for (JSAMPROW row = line.data(); info.next_scanline < info.image_height;) jpeg_write_scanlines(&info, &row, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Frees the library's buffer on return, after the string has taken its copy.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, std::free);
    return {reinterpret_cast<const char*>(bytes), size};
}

/// A red square of 10 pixels at (10, 10), filtered.
Bitmap filteredSquare(const Filter& filter) {
    // Ten clear pixels on each side leave room for an effect to spread without being cut off.
    Bitmap bitmap(30, 30);
    bitmap.fillRect({10, 10, 10, 10}, RED);
    applyFilter(filter, bitmap);
    return bitmap;
}

TEST(Bitmap, StoresPremultipliedPixelsAndSurvivesPng) {
    Bitmap bitmap(3, 2);
    bitmap.setPixel(0, 0, 0x80FF0000);
    bitmap.setPixel(2, 1, 0xFF123456);
    // Column 3 is outside a width of 3 and must be ignored. Written by plain index it would land
    // on the first pixel of row 1, which is expected to stay 0.
    bitmap.setPixel(3, 0, RED);
    // Half-clear red is stored with its colour scaled by alpha, 255 * 128 / 255 = 128, and so as
    // 0x80800000.
    EXPECT_THAT(bitmap.pixels(), testing::ElementsAre(0x80800000, 0, 0, 0, 0, 0xFF123456));
    EXPECT_EQ(bitmap.pixel(0, 0), 0x80FF0000);
    EXPECT_EQ(Bitmap::decode(bitmap.encodePng()), bitmap);
    // Without transparency the alpha byte given, 0 here, is replaced by 255.
    EXPECT_EQ(Bitmap(1, 1, false, 0x00123456).pixel(0, 0), 0xFF123456);
}

// A picture drawn in memory and written as a PNG file reads back the same, whichever decoder reads it.
TEST(Bitmap, KeepsEveryPremultipliedPixelThroughPng) {
    constexpr int SIDE = 256;
    Bitmap bitmap(SIDE, SIDE);
    for (std::uint32_t alpha = 0; alpha < SIDE; ++alpha) {
        for (std::uint32_t value = 0; value < SIDE; ++value) {
            // A premultiplied channel cannot exceed its alpha, so the value is capped. PNG holds
            // plain colours, so the round trip divides by alpha and multiplies again, and has to
            // reach the same word for each row's alpha.
            const std::uint32_t channel = std::min(value, alpha);
            bitmap.pixels()[alpha * SIDE + value] = alpha << 24 | channel << 16 | (alpha - channel) << 8 | channel / 2;
        }
    }
    const std::string png = bitmap.encodePng();
    EXPECT_EQ(Bitmap::decode(png), bitmap);
    BitmapBands bands(png, "thumb.png");
    EXPECT_EQ(bands.next(SIDE), bitmap);
}

TEST(Bitmap, DecodesJpeg) {
    const Bitmap bitmap = Bitmap::decode(orangeJpeg(16));
    EXPECT_EQ(bitmap.rect(), (PixelRect{0, 0, 16, 16}));
    const std::uint32_t color = bitmap.pixel(15, 15);
    EXPECT_EQ(pixel::alpha(color), 255);
    // JPEG is lossy, so the colours may be a few steps off.
    EXPECT_NEAR(pixel::red(color), 240, 3);
    EXPECT_NEAR(pixel::blue(color), 16, 3);
}

TEST(Bitmap, RefusesDamagedAndOversizedPictures) {
    const std::string png = Bitmap(64, 64, true, RED).encodePng();
    const std::string jpeg = orangeJpeg(256);
    // libjpeg takes a JPEG that stops early as a mere warning and fills in the rest, so the last
    // case passes only if the decoder treats that as a failure.
    for (const std::string& bytes :
         {std::string(), std::string("GIF89a"), png.substr(0, 20), png.substr(0, png.size() / 2), jpeg.substr(0, 20),
          jpeg.substr(0, jpeg.size() - 200)}) {
        EXPECT_ERROR(Bitmap::decode(bytes, "avatar.jpg"), "avatar.jpg");
    }
    std::string huge = jpeg;
    // After the two marker bytes come two of length and one of precision, so offset 5 is the high
    // byte of the height. It turns 256 rows into 0x7000, or 28,672.
    huge[huge.find("\xFF\xC0") + 5] = '\x70';
    EXPECT_ERROR(Bitmap::decode(huge), "too large");
    EXPECT_ERROR(Bitmap(-1, 5), "-1 by 5");
}

TEST(Bitmap, CopiesBlendsAndTrimsWithinItsEdges) {
    Bitmap target(4, 4);
    EXPECT_TRUE(target.visibleBounds().empty());
    // The area starts one column left of the source, so source column 0 lands on 2, and row 0
    // lands on -1 and is lost. Clipped to the target, that leaves columns 2 and 3 of rows 0 and 1.
    target.copyPixels(Bitmap(3, 3, true, RED), {-1, 0, 9, 9}, 1, -1);
    EXPECT_EQ(target.visibleBounds(), (PixelRect{2, 0, 2, 2}));
    EXPECT_EQ(target.inkBounds(), (PixelRect{2, 0, 2, 2}));
    // A stored word without alpha but with light adds to what lies below: it is ink, though nothing shows it alone.
    Bitmap light(4, 4);
    light.pixels()[4 * 3 + 1] = 0x00000020;
    EXPECT_TRUE(light.visibleBounds().empty());
    EXPECT_EQ(light.inkBounds(), (PixelRect{1, 3, 1, 1}));
    target.blend(Bitmap(2, 2, true, 0x800000FF), 3, 1);
    // Alpha 128 leaves 127/255 of the red, 0x7F, and adds 0x80 of blue. One row lower the target
    // was clear, so the blue keeps its own alpha.
    EXPECT_EQ(target.pixel(3, 1), 0xFF7F0080);
    EXPECT_EQ(target.pixel(3, 2), 0x800000FF);
    EXPECT_EQ(target.cropped({2, 0, 2, 1}), Bitmap(2, 1, true, RED));
    EXPECT_EQ(Bitmap(5, 5, true, RED).resized(12, 3), Bitmap(12, 3, true, RED));
}

TEST(Bitmap, BlendsFourPixelsAtATimeAsOneAtATime) {
    // Premultiplied colours of every alpha, with the clear pixel, the opaque one and light that has no alpha.
    std::mt19937 random(7);
    const auto premultiplied = [&] { return pixel::premultiply(static_cast<std::uint32_t>(random())); };
    std::vector<std::uint32_t> tops{0, RED, 0x00000020, 0x800000FF, 0x01010101};
    std::vector<std::uint32_t> bottoms{0, BLUE, 0x00000020, 0x7F7F7F7F, 0xFFFFFFFF};
    for (int i = 0; i < 4000; ++i) {
        tops.push_back(premultiplied());
        bottoms.push_back(premultiplied());
    }
    for (std::size_t i = 0; i + lanes::COUNT <= tops.size(); i += lanes::COUNT) {
        const auto blended = lanes::over(lanes::load<lanes::Words>(&tops[i]), lanes::load<lanes::Words>(&bottoms[i]));
        for (std::size_t lane = 0; lane < lanes::COUNT; ++lane) {
            ASSERT_EQ(blended[lane], pixel::over(tops[i + lane], bottoms[i + lane])) << std::hex << tops[i + lane];
        }
    }
    // A row long enough for lanes and a tail, partly clear, blended at a place that cuts it.
    Bitmap layer(11, 3);
    Bitmap target(12, 4);
    // Two pixels in five are clear, so groups occur that are partly clear and cannot be skipped or
    // copied whole.
    for (std::size_t i = 0; i < layer.pixels().size(); ++i) layer.pixels()[i] = i % 5 < 2 ? 0 : tops[i];
    for (std::size_t i = 0; i < target.pixels().size(); ++i) target.pixels()[i] = bottoms[i];
    Bitmap expected = target;
    for (int y = 0; y < 3; ++y) {
        // From column 2, ten of the layer's eleven columns fit: two groups of four and a tail of
        // two. The expected picture is made pixel by pixel with the same cut.
        for (int x = 0; x + 2 < 12; ++x) {
            expected.row(y + 1)[x + 2] = pixel::over(layer.row(y)[x], expected.row(y + 1)[x + 2]);
        }
    }
    target.blend(layer, 2, 1);
    EXPECT_EQ(target, expected);
}

TEST(Filter, GlowOutlinesTheObjectAsFarAsItSays) {
    // A blur of 4 by 2 reaches half of that to either side, 2 and 1, so the square at 10 grows to
    // 14 by 12 from (8, 9). The great strength makes even the faint outermost pixels solid blue.
    GlowFilter glow{.color = 0x0000FF, .blurX = 4, .blurY = 2, .strength = 100};
    const Bitmap outlined = filteredSquare(glow);
    EXPECT_EQ(outlined.visibleBounds(), (PixelRect{8, 9, 14, 12}));
    EXPECT_EQ(filteredRect(glow, {10, 10, 10, 10}), outlined.visibleBounds());
    EXPECT_EQ(outlined.pixel(8, 15), BLUE);
    EXPECT_EQ(outlined.pixel(10, 15), RED);

    glow.knockout = true;
    // Knockout clears the object itself but leaves the glow around it.
    EXPECT_EQ(filteredSquare(glow).pixel(10, 15), 0);
    EXPECT_EQ(filteredSquare(glow).pixel(9, 15), BLUE);

    glow.knockout = false;
    glow.inner = true;
    const Bitmap lined = filteredSquare(glow);
    // An inner glow colours the edge from within, so the bounds stay those of the square and its
    // middle stays red.
    EXPECT_EQ(lined.visibleBounds(), (PixelRect{10, 10, 10, 10}));
    EXPECT_EQ(lined.pixel(11, 15), BLUE);
    EXPECT_EQ(lined.pixel(15, 15), RED);
}

TEST(Filter, ShadowFallsByDistanceAndAngle) {
    DropShadowFilter shadow{.distance = 3, .angle = 90, .alpha = 0.5, .blurX = 0, .blurY = 0};
    // An angle of 90 points down, so without blur the square of rows 10 to 19 gets a shadow on 13
    // to 22, and the whole is 13 high.
    EXPECT_EQ(filteredSquare(shadow).visibleBounds(), (PixelRect{10, 10, 10, 13}));
    EXPECT_EQ(filteredSquare(shadow).pixel(15, 22), 0x80000000);

    shadow = {.distance = 3, .angle = 180, .blurX = 3, .blurY = 3, .quality = 2};
    EXPECT_EQ(filteredSquare(shadow).visibleBounds(), filteredRect(shadow, {10, 10, 10, 10}));

    const double nan = std::nan("");
    // Values that are no number or far too large must still leave the object's own pixels as they
    // were.
    EXPECT_EQ(filteredSquare(DropShadowFilter{nan, 1e300, 0, nan, 1e300, nan, nan, 1000}).pixel(15, 15), RED);
}

TEST(Filter, ColourChangesWorkOnPlainColoursAndLeaveEmptyPixels) {
    const Bitmap swapped =
        filteredSquare(ColorMatrixFilter{{0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}});
    EXPECT_EQ(swapped.pixel(15, 15), 0xFF1000FF);

    Bitmap bitmap(2, 1);
    bitmap.setPixel(0, 0, 0x80FF0000);
    const ColorTransform first{.redMultiplier = 0, .greenOffset = 100};
    // The first change is applied before the second: green is (0 + 100) * 4 = 400, cut to 255,
    // where the other order would give 100. Alpha is 128 + 127 = 255, yet the empty pixel stays
    // empty despite the offset.
    first.then({.greenMultiplier = 4, .alphaOffset = 127}).apply(bitmap);
    EXPECT_THAT(bitmap.pixels(), testing::ElementsAre(0xFF00FF00, 0));
}

}  // namespace
}  // namespace platform
