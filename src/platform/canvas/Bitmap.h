/// A picture in memory: rows of premultiplied 0xAARRGGBB words, top row first, without padding.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Rect;

/// A rectangle of whole pixels.
struct PixelRect {
    /// The whole pixels that a box touches. An edge that is not a number counts as 0, and one far away is held far
    /// away, where adding to it is still safe.
    static PixelRect around(const Rect& box);

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    PixelRect intersection(const PixelRect& other) const;
    /// The smallest rectangle round both; an empty one counts for nothing.
    PixelRect united(const PixelRect& other) const;
    bool contains(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// A value: copies are deep. Colours given to and taken from it are plain (not premultiplied) 0xAARRGGBB.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 8192;

    Bitmap() = default;
    /// Throws for a side below 0 or above MAX_SIDE. A picture that is not `transparent` keeps every pixel opaque.
    Bitmap(int width, int height, bool transparent = true, std::uint32_t fill = 0);

    /// Whether the bytes begin like a PNG or a JPEG file.
    static bool isImageFile(std::string_view bytes);
    /// Reads a PNG or a JPEG file; `name` is for the error.
    static Bitmap decode(std::string_view bytes, std::string_view name = "image");
    std::string encodePng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    PixelRect rect() const { return {0, 0, _width, _height}; }
    bool transparent() const { return _transparent; }
    bool empty() const { return _pixels.empty(); }

    /// The premultiplied words; in memory, on a little-endian machine, the bytes B, G, R, A.
    std::span<std::uint32_t> pixels() { return _pixels; }
    std::span<const std::uint32_t> pixels() const { return _pixels; }
    std::span<std::uint32_t> row(int y);
    std::span<const std::uint32_t> row(int y) const;

    /// 0 outside the picture.
    std::uint32_t pixel(int x, int y) const;
    /// Does nothing outside the picture.
    void setPixel(int x, int y, std::uint32_t color);
    void fill(std::uint32_t color);
    void fillRect(const PixelRect& area, std::uint32_t color);

    /// Replaces the pixels from (x, y) on by the `area` of another picture, as far as both pictures reach.
    void copyPixels(const Bitmap& source, const PixelRect& area, int x, int y);
    /// Lays another picture over this one, its corner at (x, y).
    void blend(const Bitmap& source, int x, int y);
    Bitmap cropped(const PixelRect& area) const;
    /// The picture smoothly stretched or reduced to another size.
    Bitmap resized(int width, int height) const;
    /// The smallest rectangle that holds every pixel whose alpha is not 0.
    PixelRect visibleBounds() const;
    /// The smallest rectangle that holds every pixel that is not 0, whatever its alpha.
    PixelRect inkBounds() const;

    /// Frees the pixels; the picture then measures 0 by 0.
    void dispose();

    /// Same size and same pixels.
    bool operator==(const Bitmap& other) const;

private:
    std::uint32_t stored(std::uint32_t color) const;
    template <class Counts>
    PixelRect boundsWhere(Counts counts) const;

    int _width = 0;
    int _height = 0;
    bool _transparent = true;
    std::vector<std::uint32_t> _pixels;
};

}  // namespace platform
