/*
 * Checks that a PNG read a few rows at a time gives the same picture as Bitmap::decode on the
 * whole file. The helper readInBands() stacks the bands into one bitmap, and both tests go through
 * it, so damage is noticed whether opening or reading reveals it.
 */
#include "platform/canvas/BitmapBands.h"

#include "support/WorldTest.h"

namespace platform {
namespace {

/// Every alpha and colour channel changes across it, so that a row or a channel out of place shows.
Bitmap gradient(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<std::uint32_t>((x * 7 + y * 3) % 256);
            picture.setPixel(x, y,
                             alpha << 24 | static_cast<std::uint32_t>(x % 256) << 16 |
                                 static_cast<std::uint32_t>(y % 256) << 8 | 0x5A);
        }
    }
    return picture;
}

/// The bands stacked again.
Bitmap readInBands(std::string_view bytes, int rows) {
    BitmapBands bands(bytes, "main_1.png");
    Bitmap whole(bands.width(), bands.height());
    for (int top = 0; top < bands.height();) {
        const Bitmap band = bands.next(rows);
        // An empty band would leave top where it is and the loop without an end.
        if (band.empty()) break;
        whole.copyPixels(band, band.rect(), 0, top);
        // Moves on by the height received, not the height asked for: 41 rows in sevens give five
        // full bands and one of 6.
        top += band.height();
    }
    EXPECT_TRUE(bands.next(rows).empty());
    return whole;
}

TEST(BitmapBands, HoldTheRowsThatTheWholeDecodingGives) {
    const Bitmap opaque(37, 20, false, 0xFF336699);
    for (const std::string& bytes : {gradient(300, 41).encodePng(), opaque.encodePng()}) {
        // Covers single rows, an uneven split, the exact height of the gradient and more rows than
        // either picture has.
        for (const int rows : {1, 7, 41, 100}) {
            SCOPED_TRACE(rows);
            EXPECT_EQ(readInBands(bytes, rows), Bitmap::decode(bytes));
        }
    }
}

TEST(BitmapBands, RefuseADamagedFileByName) {
    const std::string png = gradient(300, 41).encodePng();
    for (const std::string& bytes : {png.substr(0, 20), png.substr(0, png.size() / 2), std::string("GIF89a")}) {
        EXPECT_ERROR(readInBands(bytes, 8), "main_1.png");
    }
}

}  // namespace
}  // namespace platform
