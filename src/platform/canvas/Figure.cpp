/*
 * Paints a path through cairo and answers whether a point hits it. Both jobs build the path with
 * `trace`, so the shape tested is the shape drawn. Hit testing sets no matrix and takes points in
 * the figure's own coordinates, while painting sets its matrix before tracing, because cairo
 * transforms points as they are added.
 */
#include "platform/canvas/Figure.h"

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/CairoContext.h"
#include "platform/canvas/Pixel.h"

namespace platform {
namespace {

struct Color {
    explicit Color(std::uint32_t color)
        : red(unit(pixel::red(color))),
          green(unit(pixel::green(color))),
          blue(unit(pixel::blue(color))),
          alpha(unit(pixel::alpha(color))) {}

    static double unit(std::uint32_t channel) { return static_cast<double>(channel) / pixel::FULL; }

    double red, green, blue, alpha;
};

void trace(cairo_t* context, const Figure& figure) {
    for (const auto& [verb, to, controls] : figure.path.steps()) {
        switch (verb) {
            case VectorPath::Verb::Move: cairo_move_to(context, to.x, to.y); break;
            case VectorPath::Verb::Line: cairo_line_to(context, to.x, to.y); break;
            case VectorPath::Verb::Curve:
                cairo_curve_to(context, controls[0].x, controls[0].y, controls[1].x, controls[1].y, to.x, to.y);
                break;
            case VectorPath::Verb::Close: cairo_close_path(context); break;
        }
    }
    cairo_set_line_width(context, figure.strokeWidth);
    // Round joins and caps stay within half the line width of the path, which `bounds` relies on;
    // a mitred corner would reach further.
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
}

void useColor(cairo_t* context, Color color) {
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
}

void useGradient(cairo_t* context, const Rect& box, Color top, Color bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, box.top(), 0, box.bottom());
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.red, top.green, top.blue, top.alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.red, bottom.green, bottom.blue, bottom.alpha);
    cairo_set_source(context, gradient);
    // The context holds its own reference to the pattern, so only ours is given up here.
    cairo_pattern_destroy(gradient);
}

cairo_antialias_t smoothingFor(DrawQuality quality) {
    if (quality == DrawQuality::Low) return CAIRO_ANTIALIAS_NONE;
    return quality == DrawQuality::Best ? CAIRO_ANTIALIAS_BEST : CAIRO_ANTIALIAS_GOOD;
}

}  // namespace

Rect Figure::bounds() const {
    // A width of 3 adds 1.5 on each side; without a stroke the width counts for nothing.
    const double rim = stroke != 0 ? strokeWidth / 2 : 0;
    return path.bounds().inflated(rim, rim);
}

bool Figure::contains(Point point) const {
    if (!bounds().contains(point)) return false;
    // cairo needs a target even for questions of geometry. Nothing is drawn, and the answers do
    // not depend on its size.
    Bitmap unused(1, 1);
    const CairoContext context(unused);
    trace(context.get(), *this);
    // cairo tests the geometry whatever the colour, so parts that draw nothing are ruled out
    // first. A gradient counts even when `fill` is 0, since only its top is then transparent.
    return ((fill != 0 || fillBottom) && cairo_in_fill(context.get(), point.x, point.y) != 0) ||
           (stroke != 0 && cairo_in_stroke(context.get(), point.x, point.y) != 0);
}

void Figure::paint(Bitmap& target, const Matrix& matrix, DrawQuality quality) const {
    CairoContext context(target);
    cairo_t* cairo = context.get();
    context.setMatrix(matrix);
    cairo_set_antialias(cairo, smoothingFor(quality));
    trace(cairo, *this);
    if (fillBottom) {
        useGradient(cairo, path.bounds(), Color(fill), Color(*fillBottom));
    } else {
        useColor(cairo, Color(fill));
    }
    // Filling would otherwise clear the path that the stroke still needs. The stroke comes second
    // and so covers the fill along the rim.
    cairo_fill_preserve(cairo);
    if (stroke != 0) {
        useColor(cairo, Color(stroke));
        cairo_stroke(cairo);
    }
}

}  // namespace platform
