/*
 * Clips, fills, copies, blends and measures pictures held as rows of premultiplied words. Areas
 * are cut to the picture by `PixelRect::intersection` before any row is touched, so the row loops
 * index without checks of their own. Plain colours are converted by `stored` on the way in and
 * unpremultiplied by `pixel` on the way out. `copyPixels` and `blend` share one clipped walk over
 * row pairs, and the two bounds methods share one scan.
 */
#include "platform/canvas/Bitmap.h"

#include "platform/canvas/CairoContext.h"
#include "platform/canvas/Lanes.h"
#include "platform/canvas/Pixel.h"
#include "platform/core/Error.h"
#include "platform/core/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

/// Far outside any picture, and still safe to add to.
constexpr double FARTHEST_PIXEL = 1 << 24;

// NaN is caught first because `clamp` would pass it through, and converting it to int is
// undefined. The cast cuts towards zero, so callers floor or ceil beforehand.
int toPixel(double coordinate) {
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::clamp(coordinate, -FARTHEST_PIXEL, FARTHEST_PIXEL));
}

/// Calls `combine(from, to)` with each pair of rows that a copy of `area` to (x, y) touches.
template <class Combine>
void forEachRowPair(const Bitmap& source, const PixelRect& area, Bitmap& target, int x, int y, Combine combine) {
    const int shiftX = x - area.x;
    const int shiftY = y - area.y;
    // The target's bounds are moved into source coordinates, so one intersection clips against
    // both pictures. Copying column 0 to x = -5 gives shiftX = -5; the target then begins at
    // source column 5, which lands in column 0.
    const PixelRect read =
        area.intersection(source.rect()).intersection({-shiftX, -shiftY, target.width(), target.height()});
    for (int line = read.y; line < read.y + read.height; ++line) {
        combine(source.row(line).subspan(read.x, read.width),
                target.row(line + shiftY).subspan(read.x + shiftX, read.width));
    }
}

}  // namespace

// The size is taken between the rounded edges, not rounded from the box's own: a box from 1.2 to
// 3.5 gives left 1 and width 4 - 1 = 3.
PixelRect PixelRect::around(const Rect& box) {
    const int left = toPixel(std::floor(box.left()));
    const int top = toPixel(std::floor(box.top()));
    return {left, top, toPixel(std::ceil(box.right())) - left, toPixel(std::ceil(box.bottom())) - top};
}

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const PixelRect common{left, top, std::min(x + width, other.x + other.width) - left,
                           std::min(y + height, other.y + other.height) - top};
    // Rectangles that lie apart give a negative size: 0 to 10 against 20 to 30 gives left 20 and
    // width -10. All such results become the zero rectangle, over which row loops run no turn.
    return common.empty() ? PixelRect{} : common;
}

PixelRect PixelRect::united(const PixelRect& other) const {
    if (empty() || other.empty()) return empty() ? other : *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

bool PixelRect::contains(const PixelRect& other) const {
    return other.x >= x && other.y >= y && other.x + other.width <= x + width && other.y + other.height <= y + height;
}

Bitmap::Bitmap(int width, int height, bool transparent, std::uint32_t fill)
    : _width(width), _height(height), _transparent(transparent) {
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE) {
        throw Error("A picture cannot measure {} by {} pixels: a side runs from 0 to {}", width, height, MAX_SIDE);
    }
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // `stored` reads `_transparent`, which the initializer list has set by now. An opaque picture
    // turns the default fill of 0 into opaque black.
    const std::uint32_t value = stored(fill);
    // Mostly transparent: a constant nothing becomes one clearing of memory, not a store per pixel.
    if (value == 0) {
        _pixels.assign(count, 0);
    } else {
        _pixels.assign(count, value);
    }
}

// `y` must lie within the picture: `subspan` does not check it.
std::span<std::uint32_t> Bitmap::row(int y) {
    return pixels().subspan(static_cast<std::size_t>(y) * _width, _width);
}

std::span<const std::uint32_t> Bitmap::row(int y) const {
    return pixels().subspan(static_cast<std::size_t>(y) * _width, _width);
}

// An opaque picture drops the colour's alpha instead of blending by it: 0x80FF0000 is kept as
// 0xFFFF0000.
std::uint32_t Bitmap::stored(std::uint32_t color) const {
    return _transparent ? pixel::premultiply(color) : color | pixel::OPAQUE_BLACK;
}

// Premultiplying rounds, so at a low alpha the colour read back can differ from the one set.
std::uint32_t Bitmap::pixel(int x, int y) const {
    return x >= 0 && y >= 0 && x < _width && y < _height ? pixel::unpremultiply(row(y)[x]) : 0;
}

void Bitmap::setPixel(int x, int y, std::uint32_t color) {
    fillRect({x, y, 1, 1}, color);
}

void Bitmap::fill(std::uint32_t color) {
    std::ranges::fill(_pixels, stored(color));
}

// The colour replaces what was there, even when it is translucent; nothing is blended.
void Bitmap::fillRect(const PixelRect& area, std::uint32_t color) {
    const PixelRect inside = area.intersection(rect());
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        std::ranges::fill(row(y).subspan(inside.x, inside.width), stored(color));
    }
}

void Bitmap::copyPixels(const Bitmap& source, const PixelRect& area, int x, int y) {
    // Within one picture the areas may overlap, and rows already written would be read again as
    // source. The copy has another address, so the call goes only one level deep.
    if (&source == this) {
        copyPixels(Bitmap(source), area, x, y);
        return;
    }
    // Setting the alpha bits of a premultiplied colour is the same as laying it over black:
    // 0x80400000 becomes 0xFF400000.
    const std::uint32_t forcedAlpha = _transparent ? 0 : pixel::OPAQUE_BLACK;
    forEachRowPair(source, area, *this, x, y, [forcedAlpha](auto from, auto to) {
        std::ranges::transform(from, to.begin(), [forcedAlpha](std::uint32_t color) { return color | forcedAlpha; });
    });
}

void Bitmap::blend(const Bitmap& source, int x, int y) {
    forEachRowPair(source, source.rect(), *this, x, y, [](auto from, auto to) {
        std::size_t i = 0;
        // Whole groups of pixels go first, and the loop below takes the rest singly: with groups
        // of 4, a row of 10 leaves pixels 8 and 9.
        for (; i + lanes::COUNT <= from.size(); i += lanes::COUNT) {
            const auto top = lanes::load<lanes::Words>(&from[i]);
            // Most of a layer is clear, and a clear pixel leaves what lies below.
            if ((top[0] | top[1] | top[2] | top[3]) == 0) continue;
            lanes::store(&to[i], lanes::over(top, lanes::load<lanes::Words>(&to[i])));
        }
        for (; i < from.size(); ++i) {
            if (from[i] != 0) to[i] = pixel::over(from[i], to[i]);
        }
    });
}

// The result has the size of `area` even where that reaches past this picture; those pixels keep
// the constructor's fill, clear or opaque black. A side that the constructor refuses throws.
Bitmap Bitmap::cropped(const PixelRect& area) const {
    Bitmap part(area.width, area.height, _transparent);
    part.copyPixels(*this, area, 0, 0);
    return part;
}

Bitmap Bitmap::resized(int width, int height) const {
    Bitmap result(width, height, _transparent);
    if (!empty() && !result.empty()) {
        CairoContext context(result);
        // The scale comes before the source, since cairo ties a source to the user space in effect
        // when it is set. The test above keeps the divisors from being 0.
        cairo_scale(context.get(), static_cast<double>(width) / _width, static_cast<double>(height) / _height);
        context.setSource(*this, CAIRO_FILTER_GOOD);
        cairo_paint(context.get());
    }
    return result;
}

PixelRect Bitmap::visibleBounds() const {
    return boundsWhere([](std::uint32_t color) { return pixel::alpha(color) != 0; });
}

PixelRect Bitmap::inkBounds() const {
    return boundsWhere([](std::uint32_t color) { return color != 0; });
}

template <class Counts>
PixelRect Bitmap::boundsWhere(Counts counts) const {
    // A picture of a screen or of a text's box is mostly clear rows, which the C library's comparison passes over
    // fastest; a pixel that counts is never 0.
    static const std::array<std::uint32_t, MAX_SIDE> clear{};
    // The edges start inside out, so the first row that counts sets them all.
    int left = _width;
    int right = 0;
    int top = _height;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        const auto line = row(y);
        if (std::memcmp(line.data(), clear.data(), line.size_bytes()) == 0) continue;
        const auto first = std::ranges::find_if(line, counts);
        // A row can differ from 0 and still hold nothing that counts, such as words with alpha 0
        // under `visibleBounds`.
        if (first == line.end()) continue;
        left = std::min(left, static_cast<int>(first - line.begin()));
        // The distance from the reverse end is one past the last pixel that counts: with hits at
        // columns 3 and 6 it is 7, so the width is 7 - 3 = 4.
        right = std::max(right, static_cast<int>(line.rend() - std::find_if(line.rbegin(), line.rend(), counts)));
        top = std::min(top, y);
        bottom = y + 1;
    }
    return bottom == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

void Bitmap::dispose() {
    *this = Bitmap(0, 0, _transparent);
}

// Transparency is not compared: an opaque and a transparent picture with the same words are equal.
bool Bitmap::operator==(const Bitmap& other) const {
    return rect() == other.rect() && _pixels == other._pixels;
}

}  // namespace platform
