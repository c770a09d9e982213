/*
 * Checks applyFilter() for shadows and glows against a second, simpler implementation of the same
 * effect. inked() draws a test picture. plain::filtered() takes its alpha, moves it by the
 * shadow's offset, blurs it with blurAndTurn() and blends the tinted result with the picture. The
 * test does this for a table of settings and several bitmap sizes, and compares whole bitmaps for
 * equality, so a difference in rounding fails as surely as a wrong shape.
 */
#include "platform/canvas/Filter.h"

#include "platform/canvas/Pixel.h"
#include "support/WorldTest.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

/// The glow and the shadow as a plain loop over every pixel, which the filters must match to the bit.
namespace plain {

// A blur window of fractional width: 2 * whole + 1 full pixels and one partial pixel at each end.
// A width of 4.5 gives a radius of 1.75, so whole is 1, part is 0.75 and weight is 1 / 4.5. Widths
// of 1 or less give whole 0, part 0 and weight 1, which leaves the plane unchanged; widths above
// 255 count as 255.
struct Box {
    explicit Box(double width) {
        const double radius = ((width > 1 ? std::min(width, 255.0) : 1) - 1) / 2;
        whole = static_cast<int>(radius);
        part = static_cast<float>(radius - whole);
        weight = static_cast<float>(1 / (2 * radius + 1));
    }

    int whole;
    float part;
    float weight;
};

// Blurs along the rows and writes the result with rows and columns swapped, so that a second call
// with width and height exchanged blurs the columns and restores the layout. The sum is carried
// along each row in float, so another order of additions could round differently.
std::vector<float> blurAndTurn(const std::vector<float>& plane, int width, int height, const Box& box) {
    const int margin = box.whole + 1;
    std::vector<float> turned(plane.size());
    // The margins stay zero for all rows, as only the middle is overwritten; pixels beyond the
    // edge therefore count as clear.
    std::vector<float> padded(width + 2 * margin);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&plane[static_cast<std::size_t>(y) * width], width, &padded[margin]);
        float inside = 0;
        // Sums the 2 * whole + 1 full pixels around x = 0, which lies at padded[margin].
        for (int i = 1; i < 2 * margin; ++i) inside += padded[i];
        for (int x = 0; x < width; ++x) {
            turned[static_cast<std::size_t>(x) * height + y] =
                (inside + (padded[x] + padded[x + 2 * margin]) * box.part) * box.weight;
            inside += padded[x + 2 * margin] - padded[x + 1];
        }
    }
    return turned;
}

// Works on its own copy of the picture. The alpha is gathered and blurred before the first pixel
// is written, because the blend below overwrites the pixels it reads.
Bitmap filtered(Bitmap bitmap, const DropShadowFilter& shadow) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    const double radians = shadow.angle / 180 * std::numbers::pi;
    // Offsets are whole pixels, with y growing downwards: distance 3 at angle 90 gives a shift of
    // 0 across and 3 down.
    const auto shiftX = static_cast<int>(std::lround(shadow.distance * std::cos(radians)));
    const auto shiftY = static_cast<int>(std::lround(shadow.distance * std::sin(radians)));
    std::vector<float> blurred(bitmap.pixels().size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            blurred[static_cast<std::size_t>(y) * width + x] =
                static_cast<float>(pixel::alpha(bitmap.pixel(x - shiftX, y - shiftY)));
        }
    }
    for (int pass = 0; pass < shadow.quality; ++pass) {
        blurred = blurAndTurn(blurAndTurn(blurred, width, height, Box(shadow.blurX)), height, width, Box(shadow.blurY));
    }
    const std::uint32_t tint =
        pixel::scale(shadow.color | pixel::OPAQUE_BLACK, pixel::channel(shadow.alpha * pixel::FULL));
    const auto pixels = bitmap.pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t object = pixels[i];
        // Outside the object, a pixel needs no blending where no halo reaches it or an opaque
        // object hides it. A knockout still has to clear the object there.
        if (!shadow.inner && (blurred[i] == 0 || (!shadow.knockout && pixel::alpha(object) == pixel::FULL))) {
            if (shadow.knockout) pixels[i] = 0;
            continue;
        }
        // An inner halo is strongest where the blurred alpha is weakest, which is near the
        // object's edges.
        const double cover = shadow.inner ? pixel::FULL - blurred[i] : blurred[i];
        const std::uint32_t halo = pixel::scale(tint, pixel::channel(cover * shadow.strength));
        const std::uint32_t shown = shadow.knockout ? 0 : object;
        if (shadow.inner) {
            // The halo is laid over the object as if that were opaque, then cut back to the
            // object's own alpha, so nothing spills outside it.
            const std::uint32_t mixed =
                pixel::over(halo, shown == 0 ? 0 : pixel::unpremultiply(shown) | pixel::OPAQUE_BLACK);
            pixels[i] = pixel::scale(mixed, pixel::alpha(object));
        } else {
            pixels[i] = shown + pixel::scale(halo, pixel::FULL - pixel::alpha(object));
        }
    }
    return bitmap;
}

}  // namespace plain

/// A few shapes of ink, some of them partly transparent, with wide empty margins on some sides.
Bitmap inked(int width, int height) {
    Bitmap bitmap(width, height);
    bitmap.fillRect({width / 3, height / 4, width / 4 + 1, height / 3 + 1}, 0xFFFF0000);
    bitmap.fillRect({width / 2, height / 2, 3, 2}, 0x80204060);
    // In the bitmap of 1 by 1 this row is -1, so the picture relies on setPixel() accepting places
    // outside.
    for (int x = 0; x < width; x += 2) bitmap.setPixel(x, height - 2, (x * 37 % 256) << 24 | 0xFFFFFF);
    bitmap.setPixel(width - 1, 0, 0xFF00FF00);
    for (int y = 1; y < height / 3; ++y) {
        for (int x = 1; x < width / 4; ++x) bitmap.setPixel(x, y, ((x * 53 + y * 29) % 256) << 24 | 0x0000FF);
    }
    return bitmap;
}

TEST(Filter, HalosMatchAPlainLoopOverEveryPixel) {
    const struct {
        DropShadowFilter shadow;
        const char* what;
    } cases[] = {
        {{.distance = 0, .color = 0x102030, .blurX = 4.5, .blurY = 4.5, .strength = 24, .quality = 2}, "an outline"},
        {{.distance = 3, .angle = 90, .blurX = 0, .blurY = 0, .strength = 2, .quality = 2}, "a sharp shadow"},
        {{.distance = 5, .angle = 200, .alpha = 0.6, .blurX = 1, .blurY = 7.3, .quality = 3}, "a blur down only"},
        {{.distance = 0, .blurX = 9.7, .blurY = 1, .strength = 0.7, .quality = 1}, "a blur across only"},
        {{.distance = 2, .blurX = 3, .blurY = 18.9, .strength = 1e9, .quality = 1}, "a strength beyond the lanes"},
        {{.distance = 0, .blurX = 6, .blurY = 3, .strength = 3, .quality = 2, .inner = true}, "an inner glow"},
        {{.distance = 4, .blurX = 2.5, .blurY = 2.5, .strength = 5, .quality = 1, .knockout = true}, "a knockout"},
        {{.distance = 1, .blurX = 5, .blurY = 5, .strength = 2, .quality = 2, .inner = true, .knockout = true},
         "an inner knockout"},
        {{.distance = 0, .blurX = 4, .blurY = 4, .quality = 0}, "no pass"},
        {{.distance = 4, .angle = 225, .blurX = 0, .blurY = 0, .strength = 1.3, .quality = 1}, "a sharp shadow up"},
        {{.distance = 3, .angle = 0, .blurX = 1, .blurY = 1, .strength = 2, .quality = 2, .knockout = true},
         "a sharp knockout across"},
    };
    for (const auto& [shadow, what] : cases) {
        for (const auto& [width, height] : {std::pair{41, 17}, std::pair{6, 30}, std::pair{64, 70}, std::pair{1, 1}}) {
            Bitmap bitmap = inked(width, height);
            applyFilter(shadow, bitmap);
            EXPECT_EQ(bitmap, plain::filtered(inked(width, height), shadow))
                << what << ", " << width << " by " << height;
        }
    }
    // A picture without ink has nothing to cast a halo, and knockout has nothing to cut.
    Bitmap blank(9, 9);
    applyFilter(DropShadowFilter{.knockout = true}, blank);
    EXPECT_EQ(blank, Bitmap(9, 9));
}

}  // namespace
}  // namespace platform
