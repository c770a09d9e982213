/// A picture file read a band of rows at a time, so that a caller that passes each band on never holds the whole
/// picture: a sheet's picture beside the driver's copy of it was the peak of the game's start.
#pragma once

#include <memory>
#include <string_view>

#include "platform/canvas/Bitmap.h"

namespace platform {

class BitmapBands {
public:
    /// Throws as `Bitmap::decode` does. The bands of a PNG file of 8-bit RGBA rows, not interlaced and in sRGB, are
    /// read as they are asked for; any other picture is decoded whole here and handed out in parts.
    BitmapBands(std::string_view bytes, std::string_view name);
    BitmapBands(const BitmapBands&) = delete;
    BitmapBands& operator=(const BitmapBands&) = delete;
    ~BitmapBands();

    int width() const { return _width; }
    int height() const { return _height; }

    /// The next `rows` rows, fewer at the bottom, with the pixels that `Bitmap::decode` gives them; empty after the
    /// last.
    Bitmap next(int rows);

private:
    class PngRows;

    std::unique_ptr<PngRows> _rows;
    Bitmap _whole;
    int _width = 0;
    int _height = 0;
    int _top = 0;
};

}  // namespace platform
