/// Effects on the pixels of a drawn object. Their lengths are in pixels, whatever the object's scale.
#pragma once

#include "platform/canvas/Bitmap.h"

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace platform {

/// A coloured halo round the object; with a small blur and a high strength, an outline.
struct GlowFilter {
    std::uint32_t color = 0xFF0000;
    double alpha = 1;
    /// Width and height of the box that is averaged: one pass spreads the halo by half of it.
    double blurX = 6;
    double blurY = 6;
    /// Multiplies the blurred coverage.
    double strength = 2;
    /// The number of blur passes.
    int quality = 1;
    /// The halo runs inside the object's edge.
    bool inner = false;
    /// Only the halo shows.
    bool knockout = false;

    bool operator==(const GlowFilter&) const = default;
};

/// A glow moved by `distance` towards `angle` (degrees; 90 is down).
struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    bool operator==(const DropShadowFilter&) const = default;
};

/// Four rows (red, green, blue, alpha) of four weights and an offset on the scale 0 to 255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<GlowFilter, DropShadowFilter, ColorMatrixFilter>;
using Filters = std::vector<Filter>;

/// The area that the filter covers when the object covers `area`.
PixelRect filteredRect(const Filter& filter, const PixelRect& area);
PixelRect filteredRect(const Filters& filters, const PixelRect& area);
/// Filters a picture in place; what would fall outside it is lost.
void applyFilter(const Filter& filter, Bitmap& bitmap);

}  // namespace platform
