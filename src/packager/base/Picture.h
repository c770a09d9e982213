/// A picture with the point that lands on its owner's origin.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace packager {

/// Pictures are drawn for the larger texture tier, at this many pixels a design unit; the smaller one is derived.
inline constexpr double PIXELS_PER_UNIT = 0.5;

struct Picture {
    int width = 0;
    int height = 0;
    /// In pixels from the top-left corner; it may lie outside.
    int pivotX = 0;
    int pivotY = 0;
    /// Premultiplied 0xAARRGGBB, row after row: the layout of a cairo ARGB32 surface.
    std::vector<std::uint32_t> pixels;

    static Picture blank(int width, int height);

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// That rectangle, transparent where it leaves the picture. The pivot stays on the same pixel.
    Picture cropped(int left, int top, int newWidth, int newHeight) const;

    /// Without its transparent border; one transparent pixel when nothing is left.
    Picture trimmed() const;

    /// Half the size, with the pivot still on a pixel corner.
    Picture halved() const;

    /// Lays `other` over this picture with its pivot at (x, y) from ours.
    void draw(const Picture& other, int x = 0, int y = 0);

    /// A PNG file. Transparent pixels beside the drawing take its colour, so that filtering leaves no dark fringe.
    std::string toPng() const;

    bool operator==(const Picture&) const = default;
};

}  // namespace packager
