/*
 * Stamps the glyphs of a layout into a bitmap and draws its underlines, or finds the pixels that
 * this would touch. Both entry points go through forEachMark, which settles each glyph's style and
 * pixel position, so painting and bounds cannot drift apart. Colour and sharpness are folded into
 * a palette once per call, and stamp then looks up each coverage in it.
 */
#include "platform/canvas/TextPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Figure.h"
#include "platform/canvas/Font.h"
#include "platform/canvas/Lanes.h"
#include "platform/canvas/Pixel.h"
#include "platform/canvas/TextLayout.h"

namespace platform {
namespace {

constexpr double SUBPIXEL_STEPS = 4;
constexpr double ITALIC_SLANT = 0.2;
constexpr double BOLD_EMS = 0.035;
constexpr double MAX_THICKNESS = 200;
constexpr double PIXELS_AT_MAX_THICKNESS = 0.6;
constexpr double MAX_SHARPNESS = 400;

/// The premultiplied colour for each coverage.
using Palette = std::array<std::uint32_t, pixel::FULL + 1>;

double share(double value, double limit) {
    // Maps a setting to -1 to 1, so out-of-range values act like the limit and a value that is not
    // finite acts like 0.
    return std::isfinite(value) ? std::clamp(value / limit, -1.0, 1.0) : 0;
}

Palette makePalette(std::uint32_t color, double sharpness) {
    const double amount = share(sharpness, MAX_SHARPNESS);
    Palette palette{};
    if (amount == 0) {
        // What the blend below gives without sharpness: each coverage is its own channel value.
        for (std::uint32_t coverage = 0; coverage < palette.size(); ++coverage) {
            palette[coverage] = pixel::scale(color | pixel::OPAQUE_BLACK, coverage);
        }
        return palette;
    }
    for (std::size_t coverage = 0; coverage < palette.size(); ++coverage) {
        const double linear = static_cast<double>(coverage) / pixel::FULL;
        // An S-curve that keeps 0, one half and 1 in place. A coverage of 0.25 becomes 0.156 at
        // full sharpness; at the lowest, the negative amount extrapolates the other way, to 0.344.
        const double contrasted = linear * linear * (3 - 2 * linear);
        palette[coverage] = pixel::scale(color | pixel::OPAQUE_BLACK,
                                         pixel::channel(std::lerp(linear, contrasted, amount) * pixel::FULL));
    }
    return palette;
}

void stamp(Bitmap& target, const GlyphImage& image, int originX, int originY, const Palette& palette) {
    const PixelRect place{originX + image.x, originY + image.y, image.width, image.height};
    // A glyph may overlap the picture's edge; rows and columns outside it are skipped, and `from`
    // starts at the first shown column.
    const PixelRect shown = place.intersection(target.rect());
    for (int y = shown.y; y < shown.y + shown.height; ++y) {
        const std::uint8_t* from =
            &image.coverage[static_cast<std::size_t>(y - place.y) * image.width + shown.x - place.x];
        const auto line = target.row(y).subspan(shown.x, shown.width);
        std::size_t x = 0;
        // No coverage is the clear colour, which leaves the pixel below as it was.
        for (; x + lanes::COUNT <= line.size(); x += lanes::COUNT, from += lanes::COUNT) {
            // The loop's own step advances `from` as well, so skipping a group keeps coverage and
            // pixels aligned. The four lookups here depend on lanes::COUNT being 4.
            if ((from[0] | from[1] | from[2] | from[3]) == 0) continue;
            const lanes::Words top{palette[from[0]], palette[from[1]], palette[from[2]], palette[from[3]]};
            lanes::store(&line[x], lanes::over(top, lanes::load<lanes::Words>(&line[x])));
        }
        for (; x < line.size(); ++x, ++from) {
            if (*from != 0) line[x] = pixel::over(palette[*from], line[x]);
        }
    }
}

GlyphRequest glyphStyle(const TextLayout& layout, const Matrix& matrix, double thickness) {
    const TextFormat& format = layout.format();
    // Slanted only when the font is not italic itself. As y grows downwards, the negative shear
    // leans the tops to the right: at size 10, a point 10 above the baseline moves by 2.
    const double slant = format.italic && !layout.font()->italic() ? ITALIC_SLANT : 0;
    const Matrix em = Matrix{format.size, 0, -slant * format.size, format.size}.then(matrix);
    GlyphRequest request{.a = em.a, .b = em.b, .c = em.c, .d = em.d};
    request.extraWeight = share(thickness, MAX_THICKNESS) * PIXELS_AT_MAX_THICKNESS;
    // Scales with the height of the em in pixels: 20 pixels add 0.7, on top of what the thickness
    // gives (0.3 for 100).
    if (format.bold && !layout.font()->bold()) request.extraWeight += BOLD_EMS * std::hypot(em.c, em.d);
    return request;
}

/// A line's underline, and the matrix that places it.
std::pair<Rect, Matrix> underlineOf(const TextLayout& layout, const TextLayout::Line& line, const Matrix& matrix) {
    const Font::Metrics& metrics = layout.font()->metrics();
    const double size = layout.format().size;
    Rect bar{line.x, line.baseline + metrics.underlineDepth * size, line.width, metrics.underlineThickness * size};
    // Without rotation or skew the bar is snapped to whole rows and is at least one pixel high, so
    // thin lines do not blur or vanish. It is then already in the picture's pixels, hence the
    // default matrix beside it.
    if (matrix.b == 0 && matrix.c == 0) {
        bar = matrix.transformBounds(bar);
        return {{bar.x, std::round(bar.y), bar.width, std::max(1.0, std::round(bar.height))}, {}};
    }
    return {bar, matrix};
}

void paintUnderline(Bitmap& target, const TextLayout& layout, const TextLayout::Line& line, const Matrix& matrix) {
    const auto [bar, placement] = underlineOf(layout, line, matrix);
    Figure{.path = VectorPath::rectangle(bar), .fill = layout.format().color | pixel::OPAQUE_BLACK}.paint(target,
                                                                                                          placement);
}

/// Calls `place(image, left, top)` for each glyph that `paintText` stamps, with its picture's top-left corner, and
/// `underline(line)` for each line that it underlines. `reach`, when given, leaves out the glyphs whose origin lies
/// farther from the picture than any glyph's picture reaches.
template <class Place, class Underline>
void forEachMark(const TextLayout& layout, const Matrix& matrix, GlyphEdges edges, const Rect* reach, Place place,
                 Underline underline) {
    if (!layout.font()) return;
    GlyphRequest request = glyphStyle(layout, matrix, edges.thickness);
    // One sum suffices, because a single infinite or NaN term makes it not finite.
    if (!std::isfinite(request.a + request.b + request.c + request.d)) return;
    Rect withinReach;
    if (reach) {
        const double margin =
            2 * std::min<double>(std::hypot(request.a, request.b) + std::hypot(request.c, request.d), Bitmap::MAX_SIDE);
        withinReach = reach->inflated(margin, margin);
    }
    for (const TextLayout::Line& line : layout.lines()) {
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            // The glyph's origin is tested in the picture's space, the same space as `reach`.
            const Point origin = matrix.transform(glyph.origin);
            if (reach && !withinReach.contains(origin)) continue;
            // Rounded to the step before the split into whole pixel and shift, so that a carry
            // reaches the whole part: 10.3 gives 10 and 0.25, while 10.9 gives 11 and 0. It also
            // leaves just four different shifts per glyph style.
            const double x = std::round(origin.x * SUBPIXEL_STEPS) / SUBPIXEL_STEPS;
            request.id = glyph.id;
            request.shiftX = x - std::floor(x);
            place(layout.font()->glyph(request), static_cast<int>(std::floor(x)),
                  static_cast<int>(std::floor(origin.y + 0.5)));
        }
        // Not subject to `reach`; the line's glyphs come first, so the underline lies over them.
        if (layout.format().underline) underline(line);
    }
}

}  // namespace

void paintText(Bitmap& target, const TextLayout& layout, const Matrix& matrix, GlyphEdges edges) {
    // Spares building a palette when there is nothing to draw.
    if (!layout.font()) return;
    const Palette palette = makePalette(layout.format().color, edges.sharpness);
    const Rect picture{0, 0, 1.0 * target.width(), 1.0 * target.height()};
    forEachMark(
        layout, matrix, edges, &picture,
        [&](const GlyphImage& image, int left, int top) { stamp(target, image, left, top, palette); },
        [&](const TextLayout::Line& line) { paintUnderline(target, layout, line, matrix); });
}

PixelRect textPaintedBounds(const TextLayout& layout, const Matrix& matrix, GlyphEdges edges) {
    PixelRect bounds;
    forEachMark(
        layout, matrix, edges, nullptr,
        [&](const GlyphImage& image, int left, int top) {
            bounds = bounds.united({left + image.x, top + image.y, image.width, image.height});
        },
        [&](const TextLayout::Line& line) {
            const auto [bar, placement] = underlineOf(layout, line, matrix);
            // A pixel round the bar, for the edge that its smoothing may reach.
            bounds = bounds.united(PixelRect::around(placement.transformBounds(bar).inflated(1, 1)));
        });
    return bounds;
}

}  // namespace platform
