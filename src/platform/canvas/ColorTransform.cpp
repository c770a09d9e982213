/*
 * Combines and applies per-channel linear changes, the bitmap form running the single-colour form
 * over the pixels through `pixel::recolor`.
 */
#include "platform/canvas/ColorTransform.h"

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Pixel.h"

namespace platform {

// Putting one line into the other gives (c × m1 + o1) × m2 + o2, so the inner offset is scaled
// too. Multiplier 0.5 and offset 10, followed by 2 and 5, become 1 and 25. Swapping the two
// transforms generally changes the offsets.
ColorTransform ColorTransform::then(const ColorTransform& outer) const {
    return {redMultiplier * outer.redMultiplier,
            greenMultiplier * outer.greenMultiplier,
            blueMultiplier * outer.blueMultiplier,
            alphaMultiplier * outer.alphaMultiplier,
            redOffset * outer.redMultiplier + outer.redOffset,
            greenOffset * outer.greenMultiplier + outer.greenOffset,
            blueOffset * outer.blueMultiplier + outer.blueOffset,
            alphaOffset * outer.alphaMultiplier + outer.alphaOffset};
}

std::uint32_t ColorTransform::apply(std::uint32_t color) const {
    return pixel::pack(pixel::channel(pixel::alpha(color) * alphaMultiplier + alphaOffset),
                       pixel::channel(pixel::red(color) * redMultiplier + redOffset),
                       pixel::channel(pixel::green(color) * greenMultiplier + greenOffset),
                       pixel::channel(pixel::blue(color) * blueMultiplier + blueOffset));
}

void ColorTransform::apply(Bitmap& bitmap) const {
    if (!isIdentity()) {
        pixel::recolor(bitmap.pixels(), [this](std::uint32_t color) { return apply(color); });
    }
}

}  // namespace platform
