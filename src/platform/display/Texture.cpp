/*
 * Makes textures from bitmaps and image files, and cuts sub-textures out of them. A picture small
 * enough gets a slot on a shared page, unless it needs mipmaps; others get a `GpuPicture` of their
 * own. A texture with a slot sends uploads, restore callbacks and disposal to it, one without to
 * its picture. Sub-textures share the picture and slot of their source, and only whole textures
 * dispose of them.
 */
#include "platform/display/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapBands.h"
#include "platform/core/Error.h"
#include "platform/display/GpuPicture.h"
#include "platform/display/TexturePage.h"
#include "platform/display/TexturePages.h"

namespace platform {
namespace {

constexpr int UPLOAD_BAND_ROWS = 32;

void requireImageFile(std::string_view bytes, std::string_view name) {
    if (!Bitmap::isImageFile(bytes)) {
        throw Error("cannot decode the compressed texture \"{}\": its format is not supported, use PNG or JPEG", name);
    }
}

Bitmap decodeCompressed(std::string_view bytes, std::string_view name) {
    requireImageFile(bytes, name);
    return Bitmap::decode(bytes, name);
}

// The frame counts as the bounds only when the area lies entirely inside it: an area of 50 by 50
// at (10, 10) in a frame of 100 by 100 gives the whole frame. An area that sticks out is its own
// bounds.
Rect boundsOf(const Rect& area, const std::optional<Rect>& frame) {
    const bool framed = frame && area.x >= 0 && area.y >= 0 && area.x + area.width <= frame->width &&
                        area.y + area.height <= frame->height;
    return framed ? Rect{0, 0, frame->width, frame->height} : area;
}

/// A texture of that area of the bitmap on a shared page, or none when the area is too large for one.
TexturePtr onPage(const Bitmap& bitmap, const PixelRect& area) {
    auto slot = TexturePages::getInstance().place(area.width, area.height);
    if (!slot) return nullptr;
    slot->upload(bitmap, area);
    const PixelRect& rect = slot->rect();
    const Rect region{static_cast<double>(rect.x), static_cast<double>(rect.y), static_cast<double>(rect.width),
                      static_cast<double>(rect.height)};
    // `std::move` is only a cast here: the slot is handed over inside the constructor call, after
    // `slot->picture()` has been read.
    return std::make_shared<Texture>(slot->picture(), region, std::nullopt, true, std::move(slot));
}

}  // namespace

TexturePtr Texture::fromInkOf(const Bitmap& bitmap) {
    return fromInkOf(bitmap, bitmap.rect());
}

TexturePtr Texture::fromInkOf(const Bitmap& bitmap, const PixelRect& frame) {
    if (bitmap.empty()) throw Error("cannot make a texture of an empty picture");
    // The intersection equals the bitmap's rectangle only if the frame encloses all of it, clear
    // margins included.
    if (frame.intersection(bitmap.rect()) != bitmap.rect()) throw Error("a picture's ink lies outside its frame");
    const PixelRect ink = bitmap.inkBounds();
    // Bilinear sampling reads one pixel beyond the ink at most, and those pixels are clear in the whole picture too.
    const PixelRect kept =
        ink.empty() ? PixelRect{0, 0, 1, 1}
                    : PixelRect{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2}.intersection(bitmap.rect());
    // Nothing can be trimmed, so the texture needs no frame.
    if (kept == frame) return fromBitmap(bitmap);
    TexturePtr part = onPage(bitmap, kept);
    if (!part) part = fromBitmap(bitmap.cropped(kept));
    // The frame's origin is given relative to the kept part. For a frame at (0, 0) and ink at (20,
    // 30), the kept part starts at (19, 29) and `placed` at (-19, -29), which the constructor
    // negates to put the part back in its place.
    const Rect placed{static_cast<double>(frame.x - kept.x), static_cast<double>(frame.y - kept.y),
                      static_cast<double>(frame.width), static_cast<double>(frame.height)};
    // Shares the picture and slot of `part`, which may then go; being whole, the new texture can
    // dispose of them.
    return std::make_shared<Texture>(part->_picture, part->_region, placed, true, part->_slot);
}

TexturePtr Texture::fromBitmap(const Bitmap& bitmap, bool mipmaps) {
    if (bitmap.empty()) throw Error("cannot make a texture of an empty picture");
    if (!mipmaps) {
        if (auto texture = onPage(bitmap, bitmap.rect())) return texture;
    }
    auto picture = std::make_shared<GpuPicture>(bitmap.width(), bitmap.height(), mipmaps);
    picture->upload(bitmap);
    const Rect whole{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    return std::make_shared<Texture>(std::move(picture), whole, std::nullopt, true);
}

TexturePtr Texture::fromCompressed(std::string_view bytes, std::string_view name, bool mipmaps) {
    requireImageFile(bytes, name);
    BitmapBands bands(bytes, name);
    // A picture that may fit on a page is decoded in one piece, since `fromBitmap` places it from
    // a single bitmap.
    const bool mayShareAPage = bands.width() <= TexturePages::MOST_WIDTH && bands.height() <= TexturePages::MOST_HEIGHT;
    if (mipmaps || mayShareAPage) return fromBitmap(bands.next(bands.height()), mipmaps);
    // A band at a time, as the driver copies it, so that the whole picture is never held beside its copy.
    auto picture = std::make_shared<GpuPicture>(bands.width(), bands.height(), false);
    for (int top = 0; top < bands.height();) {
        const Bitmap band = bands.next(UPLOAD_BAND_ROWS);
        picture->uploadPart(band.pixels(), {0, top, band.width(), band.height()});
        // Advances by the rows received, not by the rows asked for, so a shorter last band still
        // ends the loop at the picture's height.
        top += band.height();
    }
    const Rect whole{0, 0, static_cast<double>(bands.width()), static_cast<double>(bands.height())};
    return std::make_shared<Texture>(std::move(picture), whole, std::nullopt, true);
}

// `_bounds` is computed from `_area`, so `_area` must stay declared before it. The body reads
// `_picture`, as the parameter has been moved from by then.
Texture::Texture(std::shared_ptr<GpuPicture> picture, const Rect& region, const std::optional<Rect>& frame,
                 bool isWhole, std::shared_ptr<PageSlot> slot)
    : _picture(std::move(picture)),
      _region(region),
      _frame(frame),
      _area{frame ? -frame->x : 0, frame ? -frame->y : 0, region.width, region.height},
      _bounds(boundsOf(_area, frame)),
      _slot(std::move(slot)),
      _isWhole(isWhole) {
    // Turns pixels into fractions of the picture's side, at most 1: pixel 64 of 256 gives 0.25.
    const auto fraction = [](double pixels, int side) { return static_cast<float>(std::min(pixels / side, 1.0)); };
    _coordinates = {fraction(region.x, _picture->width()), fraction(region.y, _picture->height()),
                    fraction(region.x + region.width, _picture->width()),
                    fraction(region.y + region.height, _picture->height())};
}

TexturePtr Texture::subTexture(const Rect& region, const std::optional<Rect>& frame) const {
    // One NaN or infinity among the four makes the sum non-finite, so a single test covers them.
    if (!std::isfinite(region.x + region.y + region.width + region.height)) {
        throw Error("a sub-texture cannot have the region ({}, {}, {}, {})", region.x, region.y, region.width,
                    region.height);
    }
    const double left = std::clamp(region.x, 0.0, _region.width);
    const double top = std::clamp(region.y, 0.0, _region.height);
    // With `left` as the lower limit, a negative width gives an empty region. In a texture 120
    // wide that starts at x = 200 of its picture, a region from 50 with width 100 is cut to 70 and
    // starts at 250.
    const double right = std::clamp(region.x + region.width, left, _region.width);
    const double bottom = std::clamp(region.y + region.height, top, _region.height);
    return std::make_shared<Texture>(_picture, Rect{_region.x + left, _region.y + top, right - left, bottom - top},
                                     frame, false, _slot);
}

bool Texture::hasMipmaps() const {
    return _picture->hasMipmaps();
}

bool Texture::holds(const Rect& region) const {
    return region.x >= 0 && region.y >= 0 && region.x + region.width <= _region.width &&
           region.y + region.height <= _region.height;
}

bool Texture::hasPixels() const {
    // The slot answers for its own area; the picture beneath it is the page, which other textures
    // share.
    return _slot ? _slot->hasPixels() : _picture->handle() != nullptr;
}

bool Texture::isDisposed() const {
    return _slot ? _slot->isDisposed() : _picture->isDisposed();
}

// False for a texture without a slot, even when its picture has no pixels.
bool Texture::isBlankOnPage() const {
    return _slot && !_slot->hasPixels();
}

// Addresses the whole slot or picture, even when called on a sub-texture.
void Texture::upload(const Bitmap& bitmap) {
    if (_slot) {
        _slot->upload(bitmap);
    } else {
        _picture->upload(bitmap);
    }
}

void Texture::uploadCompressed(std::string_view bytes, std::string_view name) {
    upload(decodeCompressed(bytes, name));
}

void Texture::setOnRestore(Callback<> onRestore) {
    if (_slot) {
        _slot->setOnRestore(std::move(onRestore));
    } else {
        _picture->setOnRestore(std::move(onRestore));
    }
}

void Texture::dispose() {
    // A sub-texture leaves the pixels alone, since its source and its siblings draw from them too.
    if (!_isWhole) return;
    if (_slot) {
        _slot->dispose();
    } else {
        _picture->dispose();
    }
}

}  // namespace platform
