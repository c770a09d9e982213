// The part of Bitmap that reads and writes PNG and JPEG files.
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Pixel.h"
#include "platform/core/Error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>
#include <png.h>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little,
              "the decoders write 0xAARRGGBB words as the bytes B, G, R, A");

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8\xFF";

[[noreturn]] void failDecoding(std::string_view name, std::string_view reason) {
    throw Error("Cannot decode the picture {}: {}", name, reason);
}

// The sides are compared while still unsigned, so a header that claims 3000000000 is reported as
// too large and does not turn negative in the cast.
Bitmap allocate(std::string_view name, unsigned width, unsigned height, bool transparent) {
    if (std::max(width, height) > Bitmap::MAX_SIDE) failDecoding(name, "it is too large");
    return {static_cast<int>(width), static_cast<int>(height), transparent};
}

// Frees what libpng holds on every way out, including the exceptions of `failDecoding`.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

Bitmap decodePng(std::string_view bytes, std::string_view name) {
    PngImage image;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) failDecoding(name, image.message);
    // The file's own format tells whether it has alpha, so it is read before the next line
    // replaces it with the format wanted.
    Bitmap bitmap = allocate(name, image.width, image.height, (image.format & PNG_FORMAT_FLAG_ALPHA) != 0);
    image.format = PNG_FORMAT_BGRA;
    // Has 16-bit samples without colour information taken as sRGB, not as linear light.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // The row stride of 0 means rows without padding, as `Bitmap` keeps them.
    if (png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr) == 0) {
        failDecoding(name, image.message);
    }
    // libpng gives plain colours, while `Bitmap` holds premultiplied ones. Full alpha needs no
    // change, so an opaque picture passes through as it is.
    for (std::uint32_t& color : bitmap.pixels()) {
        if (color != 0 && color < pixel::OPAQUE_BLACK) color = pixel::premultiply(color);
    }
    return bitmap;
}

/// libjpeg reports a failure by a long jump, so all that needs a destructor lives here, outside the frames it leaves.
class JpegReader {
public:
    // The handlers are in place before the first call that can fail. `jpeg_create_decompress`
    // clears the structure but keeps `err` and `client_data`, so both can be set here.
    JpegReader() {
        _info.err = jpeg_std_error(&_errors);
        _info.client_data = this;
        _errors.error_exit = abandon;
        // Level -1 is damaged data, which the library would otherwise fill in with grey.
        _errors.emit_message = [](j_common_ptr info, int level) {
            if (level < 0) abandon(info);
        };
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&_info); }

    Bitmap read(std::string_view bytes, std::string_view name) {
        // Every failure in the library calls below comes back to this line, and becomes an
        // exception only once the library's frames are gone.
        if (setjmp(_escape) != 0) failDecoding(name, _message.data());
        jpeg_create_decompress(&_info);
        jpeg_mem_src(&_info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&_info, TRUE);
        _bitmap = allocate(name, _info.image_width, _info.image_height, false);
        // Must follow the header, whose reading sets a default here, and precede the start of
        // decompression. The fourth byte is filled with 255, which makes the words opaque.
        _info.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&_info);
        // `jpeg_read_scanlines` moves `output_scanline` on, which also picks the row to write
        // next.
        while (_info.output_scanline < _info.output_height) {
            auto* line = reinterpret_cast<JSAMPROW>(_bitmap.row(static_cast<int>(_info.output_scanline)).data());
            jpeg_read_scanlines(&_info, &line, 1);
        }
        return std::move(_bitmap);
    }

private:
    // Serves both fatal errors and damaged data. The text is formatted before the jump, into a
    // buffer of the length the library prescribes.
    [[noreturn]] static void abandon(j_common_ptr info) {
        auto* reader = static_cast<JpegReader*>(info->client_data);
        info->err->format_message(info, reader->_message.data());
        std::longjmp(reader->_escape, 1);
    }

    jpeg_decompress_struct _info{};
    jpeg_error_mgr _errors{};
    std::jmp_buf _escape{};
    std::array<char, JMSG_LENGTH_MAX> _message{};
    Bitmap _bitmap;
};

}  // namespace

bool Bitmap::isImageFile(std::string_view bytes) {
    return bytes.starts_with(PNG_SIGNATURE) || bytes.starts_with(JPEG_SIGNATURE);
}

Bitmap Bitmap::decode(std::string_view bytes, std::string_view name) {
    // Only the first bytes are looked at here; a file cut short passes and fails in its decoder.
    if (!isImageFile(bytes)) failDecoding(name, "it is neither a PNG nor a JPEG file");
    return bytes.starts_with(PNG_SIGNATURE) ? decodePng(bytes, name) : JpegReader().read(bytes, name);
}

std::string Bitmap::encodePng() const {
    // PNG stores plain colours, so a converted copy is written and the picture itself stays
    // untouched.
    std::vector<std::uint32_t> plain(_pixels.size());
    std::ranges::transform(_pixels, plain.begin(), pixel::unpremultiply);

    PngImage image;
    image.width = _width;
    image.height = _height;
    image.format = PNG_FORMAT_BGRA;
    // Goes in as the room in the buffer and comes back as the number of bytes written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    // An empty picture is refused before libpng is asked, as PNG has no size of 0.
    if (empty() || png_image_write_to_memory(&image, bytes.data(), &size, 0, plain.data(), 0, nullptr) == 0) {
        throw Error("Cannot encode a picture of {} by {} pixels as PNG", _width, _height);
    }
    // The bound that the buffer was made for is larger than the picture's pixels: a kept file keeps only its bytes.
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

}  // namespace platform
