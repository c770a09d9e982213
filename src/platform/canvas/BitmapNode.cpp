/*
 * Paints a bitmap through cairo under the node's matrix, which `snapped` may first move onto whole
 * pixels. Without a bitmap the bounds are empty and nothing is drawn.
 */
#include "platform/canvas/BitmapNode.h"

#include <cmath>

#include "platform/canvas/CairoContext.h"
#include "platform/core/Convert.h"

namespace platform::native {
namespace {

constexpr double OWN_SIZE_TOLERANCE = 0.001;

// At its own size the tiny scale error is dropped too: a = 1.0004 with tx = 10.5 becomes a = 1
// with tx = 11. `Auto` leaves scaled or turned pictures alone; the remaining mode rounds only
// their position.
Matrix snapped(const Matrix& transform, PixelSnapping snapping) {
    const bool atOwnSize = transform.b == 0 && transform.c == 0 && std::abs(transform.a - 1) <= OWN_SIZE_TOLERANCE &&
                           std::abs(transform.d - 1) <= OWN_SIZE_TOLERANCE;
    if (snapping == PixelSnapping::Never || (snapping == PixelSnapping::Auto && !atOwnSize)) return transform;
    const Matrix shape = atOwnSize ? Matrix{} : Matrix{transform.a, transform.b, transform.c, transform.d};
    return shape.then(Matrix::translation(roundHalfUp(transform.tx), roundHalfUp(transform.ty)));
}

}  // namespace

Rect BitmapNode::contentBounds() const {
    return _bitmap ? Rect{0, 0, static_cast<double>(_bitmap->width()), static_cast<double>(_bitmap->height())} : Rect{};
}

void BitmapNode::paint(Bitmap& target, const Matrix& transform, DrawQuality quality) const {
    if (!_bitmap || _bitmap->empty()) return;
    CairoContext context(target);
    context.setMatrix(snapped(transform, _snapping));
    // Smoothing needs both the node's wish and a quality above `Low`.
    context.setSource(*_bitmap, _smoothing && quality != DrawQuality::Low ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(context.get(), 0, 0, _bitmap->width(), _bitmap->height());
    cairo_fill(context.get());
}

}  // namespace platform::native
