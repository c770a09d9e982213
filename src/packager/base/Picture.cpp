/*
 * Cuts, layers and halves pictures about their pivots, and encodes them as PNG. draw() does the
 * placing: cropped() draws the picture into a blank one with a shifted pivot, and trimmed() and
 * halved() build on cropped(). Pixels stay premultiplied throughout, which the sums in average()
 * and over() rely on; only toPng() converts a copy to straight alpha.
 */
#include "packager/base/Picture.h"

#include <png.h>

#include <algorithm>
#include <bit>

#include "platform/core/Error.h"

namespace packager {
namespace {

constexpr std::uint32_t EVEN_CHANNELS = 0x00FF00FF;
constexpr std::uint32_t COLOUR_CHANNELS = 0x00FFFFFF;

constexpr std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

// Adds two channels at once in 16-bit lanes. Four times 255 plus the 2 for rounding is 1022, so no
// lane spills into the next. Channel values 10, 10, 11, 11 give 44, and 44 / 4 = 11. It needs
// exactly four pixels, because the division is a fixed shift.
std::uint32_t average(std::initializer_list<std::uint32_t> four) {
    std::uint32_t even = 0x00020002;
    std::uint32_t odd = 0x00020002;
    for (const std::uint32_t pixel : four) {
        even += pixel & EVEN_CHANNELS;
        odd += pixel >> 8 & EVEN_CHANNELS;
    }
    return (even >> 2 & EVEN_CHANNELS) | (odd >> 2 & EVEN_CHANNELS) << 8;
}

std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        // The bottom shows through by what the top's alpha leaves, rounded to nearest. A top
        // channel of 100 with alpha 128 over 200 gives 100 + 100 = 200. The cap below matters only
        // for a channel that exceeds its alpha.
        const std::uint32_t below = ((bottom >> shift & 255) * (255 - alphaOf(top)) + 127) / 255;
        result |= std::min(255U, (top >> shift & 255) + below) << shift;
    }
    return result;
}

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    // Alpha 0 would divide by zero, and alpha 255 changes nothing. Otherwise, a channel of 64 at
    // alpha 128 becomes 128.
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t result = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        result |= std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    }
    return result;
}

std::vector<std::uint32_t> straightAndBled(const Picture& picture) {
    std::vector<std::uint32_t> result(picture.pixels.size());
    std::ranges::transform(picture.pixels, result.begin(), unpremultiplied);
    // The pixel that takes a colour keeps alpha 0, so it passes nothing on and the colour spreads
    // by one pixel only. Beside several drawn pixels, the last one compared wins.
    const auto bleed = [&](std::size_t first, std::size_t second) {
        if (alphaOf(result[first]) == 0 && alphaOf(result[second]) != 0) {
            result[first] = result[second] & COLOUR_CHANNELS;
        } else if (alphaOf(result[second]) == 0 && alphaOf(result[first]) != 0) {
            result[second] = result[first] & COLOUR_CHANNELS;
        }
    };
    const auto row = static_cast<std::size_t>(picture.width);
    for (std::size_t start = 0; start < result.size(); start += row) {
        for (std::size_t index = start; index < start + row; ++index) {
            if (index > start) bleed(index - 1, index);
            if (start > 0) bleed(index - row, index);
        }
    }
    return result;
}

}  // namespace

Picture Picture::blank(int width, int height) {
    return {width, height, 0, 0, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

Picture Picture::cropped(int left, int top, int newWidth, int newHeight) const {
    Picture result = blank(newWidth, newHeight);
    // With this pivot, draw() puts the pixel at (left, top) on (0, 0). A negative `left` or `top`
    // therefore adds a transparent border.
    result.pivotX = pivotX - left;
    result.pivotY = pivotY - top;
    result.draw(*this);
    return result;
}

Picture Picture::trimmed() const {
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaOf(at(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? blank(1, 1) : cropped(left, top, right - left + 1, bottom - top + 1);
}

Picture Picture::halved() const {
    // An odd pivot gets a transparent column or row in front, so that it halves exactly. Width 5
    // with pivot 3 becomes width 3 with pivot 2.
    const int left = pivotX & 1;
    const int top = pivotY & 1;
    Picture result = blank((width + left + 1) / 2, (height + top + 1) / 2);
    result.pivotX = (pivotX + left) / 2;
    result.pivotY = (pivotY + top) / 2;
    // Padded to twice the result's size, so the blocks of 2x2 pixels at the right and bottom edges
    // are complete.
    const Picture even = cropped(-left, -top, result.width * 2, result.height * 2);
    for (int y = 0; y < even.height; y += 2) {
        for (int x = 0; x < even.width; x += 2) {
            result.at(x / 2, y / 2) =
                average({even.at(x, y), even.at(x + 1, y), even.at(x, y + 1), even.at(x + 1, y + 1)});
        }
    }
    return result;
}

void Picture::draw(const Picture& other, int x, int y) {
    const int left = pivotX + x - other.pivotX;
    const int top = pivotY + y - other.pivotY;
    for (int row = std::max(0, top); row < std::min(height, top + other.height); ++row) {
        for (int column = std::max(0, left); column < std::min(width, left + other.width); ++column) {
            const std::uint32_t pixel = other.at(column - left, row - top);
            std::uint32_t& target = at(column, row);
            // Both shortcuts give what over() would: nothing lies below an empty target, and an
            // opaque pixel hides it.
            target = target == 0 || alphaOf(pixel) == 255 ? pixel : over(pixel, target);
        }
    }
}

std::string Picture::toPng() const {
    const std::vector<std::uint32_t> straight = straightAndBled(*this);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    // The format names the order of bytes in memory, where a little-endian machine stores
    // 0xAARRGGBB with blue first.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, straight.data(), 0, nullptr)) {
        throw platform::Error("cannot encode a picture of {}x{}: {}", width, height, image.message);
    }
    // The buffer was sized for the worst case; the encoder has put the true length in `size`.
    file.resize(size);
    return file;
}

}  // namespace packager
