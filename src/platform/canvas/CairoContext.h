/// A cairo context that draws straight into a bitmap's pixels. For this library's own sources only.
#pragma once

#include <cairo.h>

#include <memory>

namespace platform {

class Bitmap;
struct Matrix;

class CairoContext {
public:
    explicit CairoContext(Bitmap& target);

    cairo_t* get() const { return _context.get(); }
    void setMatrix(const Matrix& matrix);
    /// The picture must outlive this context. Its edge pixels are repeated outwards, so that its rim does not fade.
    void setSource(const Bitmap& source, cairo_filter_t filter);

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

}  // namespace platform
