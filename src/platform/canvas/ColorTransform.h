/// Changes each channel of a colour to channel × multiplier + offset, on the scale 0 to 255.
#pragma once

#include <cstdint>

namespace platform {

class Bitmap;

struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool isIdentity() const { return *this == ColorTransform{}; }
    /// This transform followed by `outer`.
    ColorTransform then(const ColorTransform& outer) const;
    /// Of a plain 0xAARRGGBB colour.
    std::uint32_t apply(std::uint32_t color) const;
    /// Pixels that are fully transparent stay so.
    void apply(Bitmap& bitmap) const;

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform
