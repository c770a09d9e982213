/// Arithmetic on single 0xAARRGGBB words.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace platform::pixel {

constexpr std::uint32_t FULL = 255;
constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000;
constexpr std::uint32_t RGB_MASK = 0x00FFFFFF;
/// Where the alpha channel lies in a word.
constexpr int ALPHA_SHIFT = 24;

constexpr std::uint32_t alpha(std::uint32_t color) {
    return color >> ALPHA_SHIFT;
}
constexpr std::uint32_t red(std::uint32_t color) {
    return (color >> 16) & FULL;
}
constexpr std::uint32_t green(std::uint32_t color) {
    return (color >> 8) & FULL;
}
constexpr std::uint32_t blue(std::uint32_t color) {
    return color & FULL;
}

constexpr std::uint32_t pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << ALPHA_SHIFT | r << 16 | g << 8 | b;
}

/// The nearest channel value; 0 for not-a-number.
constexpr std::uint32_t channel(double value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is not constexpr
    return value > 0 ? static_cast<std::uint32_t>(std::min(value, 255.0) + 0.5) : 0;
}

/// All four channels times `factor` / 255, rounded; two channels share each multiplication.
constexpr std::uint32_t scale(std::uint32_t color, std::uint32_t factor) {
    constexpr std::uint32_t LANES = 0x00FF00FF;
    const auto scaleLanes = [factor](std::uint32_t lanes) {
        const std::uint32_t product = lanes * factor + 0x00800080;
        return ((product + ((product >> 8) & LANES)) >> 8) & LANES;
    };
    return scaleLanes(color & LANES) | scaleLanes((color >> 8) & LANES) << 8;
}

constexpr std::uint32_t premultiply(std::uint32_t color) {
    return scale(color | OPAQUE_BLACK, alpha(color));
}

constexpr std::uint32_t unpremultiply(std::uint32_t color) {
    const std::uint32_t a = alpha(color);
    if (a == 0 || a == FULL) return a == 0 ? 0 : color;
    const auto plain = [a](std::uint32_t value) { return std::min(FULL, (value * FULL + a / 2) / a); };
    return pack(a, plain(red(color)), plain(green(color)), plain(blue(color)));
}

/// `top` laid over `bottom`, both premultiplied.
constexpr std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    // Over nothing, or opaque, `top` is itself, as the sum below would give it: most glyphs and layers land so.
    if (bottom == 0 || alpha(top) == FULL) return top;
    return top + scale(bottom, FULL - alpha(top));
}

/// Passes the plain colour of every premultiplied pixel that shows through `change`.
template <class Change>
void recolor(std::span<std::uint32_t> pixels, Change change) {
    for (std::uint32_t& color : pixels) {
        if (color != 0) color = premultiply(change(unpremultiply(color)));
    }
}

}  // namespace platform::pixel
