#include "platform/canvas/Filter.h"

#include "platform/canvas/Pixel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace platform {
namespace {

constexpr int MAX_PASSES = 15;
constexpr double MAX_BLUR = 255;
constexpr double MAX_DISTANCE = 1024;

/// An average over a box whose width need not be whole: the two pixels at its ends count in part.
struct Box {
    explicit Box(double width) {
        const double radius = ((width > 1 ? std::min(width, MAX_BLUR) : 1) - 1) / 2;
        whole = static_cast<int>(radius);
        part = static_cast<float>(radius - whole);
        weight = static_cast<float>(1 / (2 * radius + 1));
    }

    [[nodiscard]] int reach() const { return part > 0 ? whole + 1 : whole; }

    int whole;
    float part;
    float weight;
};

/// The geometry of a glow or a shadow, in whole pixels and within bounds.
struct Spread {
    explicit Spread(const DropShadowFilter& shadow)
        : across(shadow.blurX), down(shadow.blurY), passes(std::clamp(shadow.quality, 0, MAX_PASSES)) {
        if (std::isfinite(shadow.distance) && std::isfinite(shadow.angle)) {
            const double distance = std::clamp(shadow.distance, -MAX_DISTANCE, MAX_DISTANCE);
            const double radians = shadow.angle / 180 * std::numbers::pi;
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
    return std::get<DropShadowFilter>(filter);
}

/// Blurs each row and writes it as a column, so that a second call blurs the other way and turns the plane back.
std::vector<float> blurAndTurn(const std::vector<float>& plane, int width, int height, const Box& box) {
    const int margin = box.whole + 1;
    const int span = 2 * margin;
    const auto isInk = [](float value) { return value != 0; };
    std::vector<float> turned(plane.size());
    std::vector<float> padded(width + span);
    for (int y = 0; y < height; ++y) {
        const float* row = &plane[static_cast<std::size_t>(y) * width];
        // The margins round a text are wide and empty, and a blank row stays blank.
        const float* first = std::find_if(row, row + width, isInk);
        if (first == row + width) continue;
        const float* last =
            std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(first), isInk).base() - 1;
        std::copy_n(row, width, &padded[margin]);
        // Before the box reaches the ink the sum is exactly nothing; once it has passed the ink the sum stays as it
        // is, and so does every value after.
        const int from = std::max(0, static_cast<int>(first - row) - margin);
        const int to = std::min(width, static_cast<int>(last - row) + margin + 2);
        float inside = 0;
        for (int i = from + 1; i < from + span; ++i) {
            inside += padded[i];
        }
        float value = 0;
        for (int x = from; x < to; ++x) {
            value = (inside + (padded[x] + padded[x + span]) * box.part) * box.weight;
            turned[static_cast<std::size_t>(x) * height + y] = value;
            inside += padded[x + span] - padded[x + 1];
        }
        if (value != 0 || std::signbit(value)) {
            for (int x = to; x < width; ++x) turned[static_cast<std::size_t>(x) * height + y] = value;
        }
    }
    return turned;
}

/// The picture's alpha, from 0 to 255, shifted and blurred.
std::vector<float> blurredAlpha(const Bitmap& bitmap, const Spread& spread) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    std::vector<float> plane(bitmap.pixels().size());
    const PixelRect covered = bitmap.rect().intersection({spread.shiftX, spread.shiftY, width, height});
    for (int y = covered.y; y < covered.y + covered.height; ++y) {
        const auto line = bitmap.row(y - spread.shiftY);
        for (int x = covered.x; x < covered.x + covered.width; ++x) {
            plane[static_cast<std::size_t>(y) * width + x] = static_cast<float>(pixel::alpha(line[x - spread.shiftX]));
        }
    }
    for (int pass = 0; pass < spread.passes; ++pass) {
        plane = blurAndTurn(blurAndTurn(plane, width, height, spread.across), height, width, spread.down);
    }
    return plane;
}

void applyShadow(const DropShadowFilter& shadow, Bitmap& bitmap) {
    const std::vector<float> blurred = blurredAlpha(bitmap, Spread(shadow));
    const std::uint32_t tint =
        pixel::scale(shadow.color | pixel::OPAQUE_BLACK, pixel::channel(shadow.alpha * pixel::FULL));
    const auto pixels = bitmap.pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t object = pixels[i];
        // Outside, no halo reaches where nothing was blurred, nor shows through an opaque object.
        if (!shadow.inner && (blurred[i] == 0 || (!shadow.knockout && pixel::alpha(object) == pixel::FULL))) {
            if (shadow.knockout) pixels[i] = 0;
            continue;
        }
        const double cover = shadow.inner ? pixel::FULL - blurred[i] : blurred[i];
        const std::uint32_t halo = pixel::scale(tint, pixel::channel(cover * shadow.strength));
        const std::uint32_t shown = shadow.knockout ? 0 : object;
        if (shadow.inner) {
            const std::uint32_t mixed =
                pixel::over(halo, shown == 0 ? 0 : pixel::unpremultiply(shown) | pixel::OPAQUE_BLACK);
            pixels[i] = pixel::scale(mixed, pixel::alpha(object));
        } else {
            pixels[i] = shown + pixel::scale(halo, pixel::FULL - pixel::alpha(object));
        }
    }
}

void applyColorMatrix(const ColorMatrixFilter& filter, Bitmap& bitmap) {
    constexpr std::size_t ROW_LENGTH = 5;
    pixel::recolor(bitmap.pixels(), [&filter](std::uint32_t color) {
        const auto mix = [&](std::size_t row) {
            const double* weights = &filter.matrix[row * ROW_LENGTH];
            return pixel::channel(weights[0] * pixel::red(color) + weights[1] * pixel::green(color) +
                                  weights[2] * pixel::blue(color) + weights[3] * pixel::alpha(color) + weights[4]);
        };
        return pixel::pack(mix(3), mix(0), mix(1), mix(2));
    });
}

}  // namespace

PixelRect filteredRect(const Filter& filter, const PixelRect& area) {
    if (std::holds_alternative<ColorMatrixFilter>(filter) || asShadow(filter).inner) return area;
    const Spread spread(asShadow(filter));
    const int reachX = spread.across.reach() * spread.passes;
    const int reachY = spread.down.reach() * spread.passes;
    const int left = std::max(0, reachX - spread.shiftX);
    const int top = std::max(0, reachY - spread.shiftY);
    return {area.x - left, area.y - top, area.width + left + std::max(0, reachX + spread.shiftX),
            area.height + top + std::max(0, reachY + spread.shiftY)};
}

PixelRect filteredRect(const Filters& filters, const PixelRect& area) {
    PixelRect covered = area;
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
