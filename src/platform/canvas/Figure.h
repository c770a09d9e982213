/// A path with its fill and its stroke. Colours are plain 0xAARRGGBB; 0 draws nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/canvas/VectorPath.h"

namespace platform {

class Bitmap;

/// How finely edges are smoothed: not at all, well, or as well as can be.
enum class DrawQuality { Low, Medium, Best };

struct Figure {
    VectorPath path;
    std::uint32_t fill = 0;
    /// Makes the fill a gradient, from `fill` at the top to this colour at the bottom.
    std::optional<std::uint32_t> fillBottom;
    std::uint32_t stroke = 0;
    double strokeWidth = 1;

    /// The stroke included.
    Rect bounds() const;
    bool contains(Point point) const;
    void paint(Bitmap& target, const Matrix& matrix, DrawQuality quality = DrawQuality::Medium) const;
};

}  // namespace platform
