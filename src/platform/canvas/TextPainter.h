/// Draws a laid-out text into a picture.
#pragma once

#include "platform/core/Shapes.h"

namespace platform {

class Bitmap;
class TextLayout;
struct PixelRect;

/// Fine tuning of the glyphs' edges.
struct GlyphEdges {
    /// From -200 (thin) to 200 (thick).
    double thickness = 0;
    /// From -400 (soft) to 400 (hard).
    double sharpness = 0;

    bool operator==(const GlyphEdges&) const = default;
};

/// Upright text is fitted to the pixel rows and placed to a quarter of a pixel along them. A bold or an italic that
/// the font lacks is imitated.
void paintText(Bitmap& target, const TextLayout& layout, const Matrix& matrix, GlyphEdges edges = {});

/// The pixels that `paintText` may touch with that matrix and those edges, found from the glyphs' own pictures.
PixelRect textPaintedBounds(const TextLayout& layout, const Matrix& matrix, GlyphEdges edges = {});

}  // namespace platform
