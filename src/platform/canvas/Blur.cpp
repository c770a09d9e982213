#include "platform/canvas/Blur.h"

#include "platform/canvas/Lanes.h"
#include "platform/canvas/Pixel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::blur {
namespace {

constexpr double MAX_BLUR = 255;

using lanes::load;
using lanes::store;
using Lanes = lanes::Floats;

int wholeLanes(int count) {
    return (count + Plane::LANES - 1) / Plane::LANES * Plane::LANES;
}

/// Writes the alpha of each colour, a lane's worth at a time, then zeros to the end of the row.
void alphaInto(std::span<const std::uint32_t> colors, float* to, int stride) {
    std::size_t i = 0;
    for (; i + Plane::LANES <= colors.size(); i += Plane::LANES) {
        store(to + i, __builtin_convertvector(load<lanes::Words>(&colors[i]) >> pixel::ALPHA_SHIFT, Lanes));
    }
    for (; i < colors.size(); ++i) to[i] = static_cast<float>(pixel::alpha(colors[i]));
    std::fill(to + colors.size(), to + stride, 0.0F);
}

bool isInk(float value) {
    return value != 0;
}

/// The plane turned about its diagonal, a square of lanes at a time: rows become columns. Below the last row of ink
/// lie zeros, which pad the turned rows.
Plane turned(const Plane& plane) {
    static_assert(Plane::LANES == 4, "squares of four are turned");
    const PixelRect& ink = plane.ink();
    Plane turned(plane.height(), plane.width(), {ink.y, ink.x, ink.height, ink.width});
    if (ink.empty()) return turned;
    const std::ptrdiff_t fromStride = plane.stride();
    const std::ptrdiff_t toStride = turned.stride();
    const float* const source = plane.row(ink.y);
    float* const target = turned.row(ink.x);
    for (int y = 0; y < toStride; y += Plane::LANES) {
        const int rows = ink.height - y;
        for (int x = 0; x < ink.width; x += Plane::LANES) {
            const float* from = source + y * fromStride + x;
            const Lanes row0 = load<Lanes>(from);
            const Lanes row1 = rows > 1 ? load<Lanes>(from + fromStride) : Lanes{};
            const Lanes row2 = rows > 2 ? load<Lanes>(from + 2 * fromStride) : Lanes{};
            const Lanes row3 = rows > 3 ? load<Lanes>(from + 3 * fromStride) : Lanes{};
            const Lanes top0 = __builtin_shufflevector(row0, row1, 0, 4, 1, 5);
            const Lanes top1 = __builtin_shufflevector(row0, row1, 2, 6, 3, 7);
            const Lanes bottom0 = __builtin_shufflevector(row2, row3, 0, 4, 1, 5);
            const Lanes bottom1 = __builtin_shufflevector(row2, row3, 2, 6, 3, 7);
            const int columns = ink.width - x;
            float* to = target + x * toStride + y;
            store(to, __builtin_shufflevector(top0, bottom0, 0, 1, 4, 5));
            if (columns > 1) store(to + toStride, __builtin_shufflevector(top0, bottom0, 2, 3, 6, 7));
            if (columns > 2) store(to + 2 * toStride, __builtin_shufflevector(top1, bottom1, 0, 1, 4, 5));
            if (columns > 3) store(to + 3 * toStride, __builtin_shufflevector(top1, bottom1, 2, 3, 6, 7));
        }
    }
    return turned;
}

/// Blurs every column downwards with a running sum, in lanes of neighbouring columns. Each value is the same float, to
/// the bit, as a sum that ran along the whole column: before the box reaches the ink the sum is exactly 0, and once it
/// has passed the ink the sum no longer changes, so the rest of the column takes its last value.
Plane blurredDown(const Plane& plane, const Box& box) {
    const PixelRect& ink = plane.ink();
    if (ink.empty()) return {plane.width(), plane.height(), {}};
    const int margin = box.whole + 1;
    const int top = std::max(0, ink.y - margin);
    const int end = std::min(plane.height(), ink.y + ink.height + margin + 1);
    Plane blurred(plane.width(), plane.height(), {ink.x, top, ink.width, plane.height() - top});
    const int count = plane.stride() / Plane::LANES;
    const std::vector<float> blank(plane.stride());
    const auto rowAt = [&](int y) { return y >= ink.y && y < ink.y + ink.height ? plane.row(y) : blank.data(); };

    std::vector<Lanes> inside(count);
    for (int y = std::max(ink.y, top - box.whole); y <= std::min(ink.y + ink.height - 1, top + box.whole); ++y) {
        const float* from = rowAt(y);
        for (int i = 0; i < count; ++i) inside[i] += load<Lanes>(from + i * Plane::LANES);
    }
    const Lanes part = Lanes{} + box.part;
    const Lanes weight = Lanes{} + box.weight;
    for (int y = top; y < end; ++y) {
        const float* before = rowAt(y - margin);
        const float* after = rowAt(y + margin);
        const float* leaving = rowAt(y - box.whole);
        float* to = blurred.row(y);
        for (int i = 0; i < count; ++i) {
            const int at = i * Plane::LANES;
            const Lanes entering = load<Lanes>(after + at);
            store(to + at, (inside[i] + (load<Lanes>(before + at) + entering) * part) * weight);
            inside[i] += entering - load<Lanes>(leaving + at);
        }
    }

    const float* last = blurred.row(end - 1);
    if (end < plane.height() && std::any_of(last, last + plane.stride(), isInk)) {
        for (int y = end; y < plane.height(); ++y) std::copy_n(last, plane.stride(), blurred.row(y));
    } else {
        blurred.keepRows(end - top);
    }
    return blurred;
}

}  // namespace

Box::Box(double width) {
    const double radius = ((width > 1 ? std::min(width, MAX_BLUR) : 1) - 1) / 2;
    whole = static_cast<int>(radius);
    part = static_cast<float>(radius - whole);
    weight = static_cast<float>(1 / (2 * radius + 1));
}

Plane::Plane(int width, int height, const PixelRect& ink)
    : _width(width),
      _height(height),
      _ink(ink),
      _stride(wholeLanes(ink.width)),
      _values(std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(_stride) * ink.height)) {}

Plane alphaOf(const Bitmap& bitmap, int shiftX, int shiftY) {
    const PixelRect covered = bitmap.rect().intersection({shiftX, shiftY, bitmap.width(), bitmap.height()});
    const auto source = [&](int y, int x, int width) { return bitmap.row(y - shiftY).subspan(x - shiftX, width); };
    // Premultiplied, a pixel without alpha is 0.
    const auto isShown = [](std::uint32_t color) { return color != 0; };
    PixelRect ink;
    for (int y = covered.y; y < covered.y + covered.height; ++y) {
        const auto line = source(y, covered.x, covered.width);
        const auto first = std::find_if(line.begin(), line.end(), isShown);
        if (first == line.end()) continue;
        const auto end = std::find_if(line.rbegin(), std::make_reverse_iterator(first), isShown).base();
        ink = ink.united({covered.x + static_cast<int>(first - line.begin()), y, static_cast<int>(end - first), 1});
    }
    Plane plane(bitmap.width(), bitmap.height(), ink);
    for (int y = ink.y; y < ink.y + ink.height; ++y)
        alphaInto(source(y, ink.x, ink.width), plane.row(y), plane.stride());
    return plane;
}

Plane blurred(Plane plane, const Box& across, const Box& down, int passes) {
    // A box of one pixel changes nothing until the other box has made fractions.
    bool wholeNumbers = true;
    for (int pass = 0; pass < passes; ++pass) {
        if (!(wholeNumbers && across.keepsWholeNumbers())) {
            plane = turned(blurredDown(turned(plane), across));
            wholeNumbers = false;
        }
        if (!(wholeNumbers && down.keepsWholeNumbers())) {
            plane = blurredDown(plane, down);
            wholeNumbers = false;
        }
    }
    return plane;
}

}  // namespace platform::blur
