/*
 * Hands out a picture's rows from the top down, by one of two ways that the constructor picks.
 * When `PngRows` accepts the file, each call has libpng decode just the rows asked for; otherwise
 * `Bitmap::decode` has made the whole picture and bands are cropped from it. On the first way the
 * file's bytes are only viewed, so the caller must keep them alive until the last band. Bands
 * cannot be read again, since both ways only move forward.
 */
#include "platform/canvas/BitmapBands.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <string>

#include <png.h>

#include "platform/canvas/Pixel.h"
#include "platform/core/Error.h"

namespace platform {

/// libpng reports a failure by a long jump, back into the member function that called it; what needs a destructor
/// lives in the object, outside the frames that the jump leaves.
class BitmapBands::PngRows {
public:
    PngRows(std::string_view bytes, std::string_view name) : _bytes(bytes), _name(name) {
        _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngRows::abandon, &PngRows::ignore);
        if (_png) _info = png_create_info_struct(_png);
        if (!_png || !_info) fail("libpng could not start");
    }
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows() { png_destroy_read_struct(&_png, &_info, nullptr); }

    /// Reads the header; false when the rows are not of the kind read here as they are.
    bool start() {
        // Each member function that lets libpng read sets its own return point, because a jump may
        // only land in a function that is still running. The exception is thrown from here, not
        // from the callback, so it does not have to pass through libpng's C frames.
        if (setjmp(png_jmpbuf(_png)) != 0) fail(_message.data());
        png_set_read_fn(_png, this, &PngRows::read);
        png_read_info(_png, _info);
        // Other depths and colour types do not fill one 32-bit word per pixel, interlaced rows
        // arrive in several passes, and the colour chunks would call for a conversion. Such a file
        // is no error; the caller decodes it whole.
        const bool plain = png_get_bit_depth(_png, _info) == 8 &&
                           png_get_color_type(_png, _info) == PNG_COLOR_TYPE_RGB_ALPHA &&
                           png_get_interlace_type(_png, _info) == PNG_INTERLACE_NONE &&
                           png_get_valid(_png, _info, PNG_INFO_gAMA | PNG_INFO_cHRM | PNG_INFO_iCCP) == 0;
        if (!plain) return false;
        // Swaps red and blue, so that the bytes read as 0xAARRGGBB words on a little-endian
        // machine.
        png_set_bgr(_png);
        png_read_update_info(_png, _info);
        return true;
    }

    int width() const { return static_cast<int>(png_get_image_width(_png, _info)); }
    int height() const { return static_cast<int>(png_get_image_height(_png, _info)); }

    // `rows` must not exceed the rows left in the file; `BitmapBands::next` sees to that.
    Bitmap next(int rows) {
        _band = Bitmap(width(), rows);
        if (setjmp(png_jmpbuf(_png)) != 0) fail(_message.data());
        for (int y = 0; y < rows; ++y) png_read_row(_png, reinterpret_cast<png_bytep>(_band.row(y).data()), nullptr);
        for (std::uint32_t& color : _band.pixels()) {
            // Clear words and those with full alpha are the same in both forms and are passed
            // over.
            if (color != 0 && color < pixel::OPAQUE_BLACK) color = pixel::premultiply(color);
        }
        return std::move(_band);
    }

private:
    [[noreturn]] void fail(std::string_view reason) const {
        throw Error("Cannot decode the picture {}: {}", _name, reason);
    }

    static void read(png_structp png, png_bytep out, png_size_t count) {
        auto& self = *static_cast<PngRows*>(png_get_io_ptr(png));
        // `_at` never passes the size, so the subtraction cannot wrap. `png_error` does not
        // return, so the copy below runs only with enough bytes left.
        if (self._bytes.size() - self._at < count) png_error(png, "the file ends early");
        std::memcpy(out, self._bytes.data() + self._at, count);
        self._at += count;
    }

    // libpng requires that this does not return. The text is copied into the object first, cut to
    // 255 characters, because the jump gives up the frames it may lie in.
    [[noreturn]] static void abandon(png_structp png, png_const_charp message) {
        auto& self = *static_cast<PngRows*>(png_get_error_ptr(png));
        const std::size_t length = std::min(std::strlen(message), self._message.size() - 1);
        std::memcpy(self._message.data(), message, length);
        self._message[length] = '\0';
        png_longjmp(png, 1);
    }

    static void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

    std::string_view _bytes;
    std::size_t _at = 0;
    std::string _name;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    std::array<char, 256> _message{};
    Bitmap _band;
};

BitmapBands::BitmapBands(std::string_view bytes, std::string_view name) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) {
        _rows = std::make_unique<PngRows>(bytes, name);
        // `start` has to run first, as the size comes from the header it reads. A picture that is
        // too large also falls through, and `Bitmap::decode` then reports it.
        if (_rows->start() && std::max(_rows->width(), _rows->height()) <= Bitmap::MAX_SIDE) {
            _width = _rows->width();
            _height = _rows->height();
            return;
        }
        // An empty `_rows` is what tells `next` to crop from `_whole`.
        _rows.reset();
    }
    _whole = Bitmap::decode(bytes, name);
    _width = _whole.width();
    _height = _whole.height();
}

// Defined here because `unique_ptr` needs the complete `PngRows` to delete it.
BitmapBands::~BitmapBands() = default;

Bitmap BitmapBands::next(int rows) {
    // With 100 rows, 96 of them given, a call for 8 yields 4. A negative number counts as 0.
    const int count = std::clamp(rows, 0, _height - _top);
    if (count == 0) return {};
    Bitmap band = _rows ? _rows->next(count) : _whole.cropped({0, _top, _width, count});
    _top += count;
    return band;
}

}  // namespace platform
