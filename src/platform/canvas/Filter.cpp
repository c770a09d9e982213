/*
 * Applies filters to pixels and works out how far they spread. A glow is handled as a shadow at
 * distance 0, so both take one route: `Spread` bounds the geometry, the alpha is shifted and
 * blurred, and `composeHalo` puts the result into the bitmap. `filteredRect` uses the same
 * `Spread`, so the area it reports matches what is drawn; a caller needs that area before making
 * the bitmap, as `applyFilter` does not enlarge it.
 */
#include "platform/canvas/Filter.h"

#include "platform/canvas/Blur.h"
#include "platform/canvas/Halo.h"
#include "platform/canvas/Pixel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr int MAX_PASSES = 15;
constexpr double MAX_DISTANCE = 1024;

using blur::Box;

/// The geometry of a glow or a shadow, in whole pixels and within bounds.
struct Spread {
    explicit Spread(const DropShadowFilter& shadow)
        : across(shadow.blurX), down(shadow.blurY), passes(std::clamp(shadow.quality, 0, MAX_PASSES)) {
        // A distance or angle that is not finite leaves the shift at 0, as rounding it would give
        // no usable number.
        if (std::isfinite(shadow.distance) && std::isfinite(shadow.angle)) {
            const double distance = std::clamp(shadow.distance, -MAX_DISTANCE, MAX_DISTANCE);
            const double radians = shadow.angle / 180 * std::numbers::pi;
            // The default shadow, 4 at 45 degrees, moves by 2.83 each way, rounded to 3.
            shiftX = static_cast<int>(std::lround(distance * std::cos(radians)));
            shiftY = static_cast<int>(std::lround(distance * std::sin(radians)));
        }
    }

    Box across;
    Box down;
    int passes;
    int shiftX = 0;
    int shiftY = 0;
};

DropShadowFilter asShadow(const Filter& filter) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
        // The values follow the field order of `DropShadowFilter`, with distance and angle first.
        return {0,
                0,
                glow->color,
                glow->alpha,
                glow->blurX,
                glow->blurY,
                glow->strength,
                glow->quality,
                glow->inner,
                glow->knockout};
    }
    // Throws for a colour matrix, so callers must deal with that kind beforehand.
    return std::get<DropShadowFilter>(filter);
}

void applyShadow(const DropShadowFilter& shadow, Bitmap& bitmap) {
    const Spread spread(shadow);
    composeHalo(
        shadow,
        blur::blurred(blur::alphaOf(bitmap, spread.shiftX, spread.shiftY), spread.across, spread.down, spread.passes),
        bitmap);
}

void applyColorMatrix(const ColorMatrixFilter& filter, Bitmap& bitmap) {
    constexpr std::size_t ROW_LENGTH = 5;
    pixel::recolor(bitmap.pixels(), [&filter](std::uint32_t color) {
        const auto mix = [&](std::size_t row) {
            const double* weights = &filter.matrix[row * ROW_LENGTH];
            return pixel::channel(weights[0] * pixel::red(color) + weights[1] * pixel::green(color) +
                                  weights[2] * pixel::blue(color) + weights[3] * pixel::alpha(color) + weights[4]);
        };
        // The matrix keeps alpha in its last row, but `pack` takes it first. Every row reads the
        // unchanged `color`.
        return pixel::pack(mix(3), mix(0), mix(1), mix(2));
    });
}

}  // namespace

PixelRect filteredRect(const Filter& filter, const PixelRect& area) {
    // The colour matrix must be tested first, because `asShadow` cannot convert it. An inner halo
    // stays within the object.
    if (std::holds_alternative<ColorMatrixFilter>(filter) || asShadow(filter).inner) return area;
    const Spread spread(asShadow(filter));
    const int reachX = spread.across.reach() * spread.passes;
    const int reachY = spread.down.reach() * spread.passes;
    // A shift takes from one side what it adds to the other, but never cuts into the object's own
    // area. The default shadow has a reach of 2 and a shift of 3: nothing is added at the left and
    // 5 at the right.
    const int left = std::max(0, reachX - spread.shiftX);
    const int top = std::max(0, reachY - spread.shiftY);
    return {area.x - left, area.y - top, area.width + left + std::max(0, reachX + spread.shiftX),
            area.height + top + std::max(0, reachY + spread.shiftY)};
}

PixelRect filteredRect(const Filters& filters, const PixelRect& area) {
    PixelRect covered = area;
    // Each filter works on the result of the one before, so the growth adds up in order.
    for (const Filter& filter : filters) covered = filteredRect(filter, covered);
    return covered;
}

void applyFilter(const Filter& filter, Bitmap& bitmap) {
    if (bitmap.empty()) return;
    if (const auto* colorMatrix = std::get_if<ColorMatrixFilter>(&filter)) {
        applyColorMatrix(*colorMatrix, bitmap);
    } else {
        applyShadow(asShadow(filter), bitmap);
    }
}

}  // namespace platform
