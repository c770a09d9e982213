/// One typeface from an OpenType or TrueType file: its measures, its shaping and its glyph pictures.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    std::uint32_t id = 0;
    /// The first of the characters that it shows.
    int character = 0;
    double advance = 0;
    double offsetX = 0;
    double offsetY = 0;

    bool operator==(const ShapedGlyph&) const = default;
};

/// Everything that decides a glyph's picture.
struct GlyphRequest {
    std::uint32_t id = 0;
    /// From ems to pixels, y downwards. An upright glyph is fitted to the pixel rows.
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    /// Pixels added to the width of each stroke.
    double extraWeight = 0;
    /// Where the origin lies within its pixel, from 0 to 1.
    double shiftX = 0;

    auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphImage {
    /// The top-left corner, from the origin's pixel.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    bool operator==(const GlyphImage&) const = default;
};

class Font {
public:
    /// In ems, all positive.
    struct Metrics {
        double ascent = 0;
        double descent = 0;
        double underlineDepth = 0;
        double underlineThickness = 0;
    };

    /// Throws when the bytes are no scalable font; `name` is for the error.
    Font(std::string bytes, std::string_view name);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool bold() const;
    bool italic() const;
    const Metrics& metrics() const { return _metrics; }

    /// Left to right and without ligatures, so that letters can be spaced and counted.
    std::vector<ShapedGlyph> shape(std::u32string_view text, bool kerning) const;
    /// Pictures are kept for later calls; the reference holds until the next one.
    const GlyphImage& glyph(const GlyphRequest& request) const;

private:
    struct Face;

    std::vector<ShapedGlyph> shapeAnew(std::u32string_view text, bool kerning) const;

    std::unique_ptr<Face> _face;
    Metrics _metrics;
};

}  // namespace platform
