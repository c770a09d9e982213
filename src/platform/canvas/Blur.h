/// The box blur of glows and shadows, on a plane of coverage from 0 to 255.
#pragma once

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Lanes.h"

#include <memory>

namespace platform::blur {

/// An average over a box whose width need not be whole: the two pixels at its ends count in part.
struct Box {
    explicit Box(double width);

    [[nodiscard]] int reach() const { return part > 0 ? whole + 1 : whole; }
    /// Averages one pixel alone, which leaves a plane of whole numbers as it is.
    [[nodiscard]] bool keepsWholeNumbers() const { return whole == 0 && part == 0; }

    int whole;
    float part;
    float weight;
};

/// A picture's worth of floats of which only those in `ink` are kept: everything outside it is 0. The rows of the ink
/// are padded with zeros to a whole number of lanes.
class Plane {
public:
    /// Floats that are worked on together, one per column.
    static constexpr int LANES = lanes::COUNT;

    /// Its floats are not set: every row of the ink must be written.
    Plane(int width, int height, const PixelRect& ink);

    int width() const { return _width; }
    int height() const { return _height; }
    const PixelRect& ink() const { return _ink; }
    /// The padded length of a row.
    int stride() const { return _stride; }
    /// The row `y` of the ink, from its left edge.
    float* row(int y) { return &_values[static_cast<std::size_t>(y - _ink.y) * _stride]; }
    const float* row(int y) const { return &_values[static_cast<std::size_t>(y - _ink.y) * _stride]; }
    /// 0 outside the ink.
    float at(int x, int y) const { return _ink.contains({x, y, 1, 1}) ? row(y)[x - _ink.x] : 0; }
    /// Shortens the ink to its first `height` rows.
    void keepRows(int height) { _ink.height = height; }

private:
    int _width;
    int _height;
    PixelRect _ink;
    int _stride;
    std::unique_ptr<float[]> _values;
};

/// The picture's alpha moved by (shiftX, shiftY); what leaves the picture is lost.
Plane alphaOf(const Bitmap& bitmap, int shiftX, int shiftY);
/// Averages each pixel with those of its box across, then down, `passes` times.
Plane blurred(Plane plane, const Box& across, const Box& down, int passes);

}  // namespace platform::blur
