/*
 * Draws an SVG document with librsvg and cairo straight into the pixel buffer of the Picture it
 * returns, and turns a library failure into an Error that names the source.
 */
#include "packager/base/Svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "platform/core/Error.h"

namespace packager {
namespace {

// Makes a C release function into a deleter without state, so that the library's handles are freed
// on every way out, exceptions included.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class Resource, auto Release>
using Owned = std::unique_ptr<Resource, Releaser<Release>>;

// Takes over the GError: its message is formatted into the exception before the guard frees it.
[[noreturn]] void fail(GError* problem, std::string_view where) {
    const Owned<GError, g_error_free> owned(problem);
    throw platform::Error("{}: {}", where, owned->message);
}

}  // namespace

Picture renderSvg(std::string_view document, int width, int height, std::string_view where) {
    GError* problem = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &problem));
    if (!handle) fail(problem, where);

    Picture picture = Picture::blank(width, height);
    // Cairo borrows these pixels and does not own them, so the picture is declared first and
    // outlives the surface. The row length is four bytes a pixel, as ARGB32 needs.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &problem)) fail(problem, where);
    // Completes any pending drawing, so that the buffer holds the final pixels before it is
    // returned.
    cairo_surface_flush(surface.get());
    return picture;
}

}  // namespace packager
