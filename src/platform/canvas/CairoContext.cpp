/*
 * Lets cairo draw into one bitmap and read from another through short-lived surfaces laid over
 * their own pixel memory, which the caller must keep alive.
 */
#include "platform/canvas/CairoContext.h"

#include "platform/canvas/Bitmap.h"
#include "platform/core/Shapes.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface surfaceOf(const Bitmap& bitmap) {
    // cairo has no read-only surfaces, but never writes to one that serves as a source.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels().data()));
    // The rows must lie end to end: a width of 3 gives 12 bytes.
    const int stride = bitmap.width() * static_cast<int>(sizeof(std::uint32_t));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(), stride),
            cairo_surface_destroy};
}

}  // namespace

CairoContext::CairoContext(Bitmap& target) : _context(cairo_create(surfaceOf(target).get()), cairo_destroy) {}

void CairoContext::setMatrix(const Matrix& matrix) {
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(get(), &converted);
}

void CairoContext::setSource(const Bitmap& source, cairo_filter_t filter) {
    // Each call makes a new pattern, so the filter and the extend mode must be set again after it.
    // cairo fixes the pattern to the matrix in force here, so `setMatrix` comes first.
    cairo_set_source_surface(get(), surfaceOf(source).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(get()), filter);
    cairo_pattern_set_extend(cairo_get_source(get()), CAIRO_EXTEND_PAD);
}

}  // namespace platform
