/// A picture on the GPU, or a region of one.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Shapes.h"

namespace platform {

class Bitmap;
struct PixelRect;
class GpuPicture;
class PageSlot;
class Texture;

using TexturePtr = std::shared_ptr<Texture>;

/// Always sampled bilinearly. The pixels are freed with the last texture that shows them, or by `dispose`.
/// A texture that is empty (disposed, or not refilled since the context was lost) draws nothing.
/// A small picture without mipmaps shares a page with others (see TexturePages); it draws as one of its own would.
class Texture final : public std::enable_shared_from_this<Texture> {
public:
    /// The region as fractions of the whole picture.
    struct Coordinates {
        float left = 0, top = 0, right = 1, bottom = 1;
    };

    /// Throws for an empty bitmap. The bitmap is not kept.
    static TexturePtr fromBitmap(const Bitmap& bitmap, bool mipmaps = false);
    /// Holds only the part of the bitmap whose pixels are not 0, with the clear pixels round it that sampling reaches,
    /// and draws and measures as `fromBitmap` would: its frame is the whole bitmap. Not for mipmaps, which blend the
    /// clear pixels in. A bitmap without ink keeps one clear pixel.
    static TexturePtr fromInkOf(const Bitmap& bitmap);
    /// The same for a bitmap that is only the part of a picture where ink may lie: `frame` is the whole picture, seen
    /// from the bitmap, and must hold it. The bitmap must keep the clear pixel round its ink wherever the frame does.
    static TexturePtr fromInkOf(const Bitmap& bitmap, const PixelRect& frame);
    /// From the bytes of a texture file; `name` is for the error. The renderer takes plain pixels only, so the bytes
    /// must hold a PNG or a JPEG picture: block-compressed data is refused.
    static TexturePtr fromCompressed(std::string_view bytes, std::string_view name, bool mipmaps = false);

    Texture(std::shared_ptr<GpuPicture> picture, const Rect& region, const std::optional<Rect>& frame, bool isWhole,
            std::shared_ptr<PageSlot> slot = nullptr);

    /// A view of `region` (in this texture's pixels; it is cut to them). With a frame, the region is drawn with its
    /// top-left corner at (-frame.x, -frame.y): a pivot, or the margins that an atlas trimmed away.
    TexturePtr subTexture(const Rect& region, const std::optional<Rect>& frame = std::nullopt) const;

    /// The size of `bounds`.
    double width() const { return _bounds.width; }
    double height() const { return _bounds.height; }
    /// In pixels of the whole picture, which is a page for a shared one.
    const Rect& region() const { return _region; }
    const std::optional<Rect>& frame() const { return _frame; }
    /// Where the pixels land, seen from the origin of the image that shows them.
    const Rect& area() const { return _area; }
    /// What such an image measures: the frame when it holds the whole `area`, else the `area`.
    const Rect& bounds() const { return _bounds; }
    const Coordinates& coordinates() const { return _coordinates; }
    const std::shared_ptr<GpuPicture>& picture() const { return _picture; }

    /// Whether `region` (in this texture's pixels) lies wholly inside it, as an atlas's pictures must.
    bool holds(const Rect& region) const;

    bool hasMipmaps() const;
    bool hasPixels() const;
    bool isDisposed() const;
    /// A shared picture that is empty: its place on the page may show another's pixels, so it must not be drawn.
    bool isBlankOnPage() const;
    /// Whether it shares a page with other pictures.
    bool isOnPage() const { return _slot != nullptr; }

    /// Refills the whole picture. Throws when the size differs or the texture is disposed.
    void upload(const Bitmap& bitmap);
    void uploadCompressed(std::string_view bytes, std::string_view name);
    /// Called when the context has been rebuilt and the picture is empty, before `DisplayEvent::CONTEXT_CREATED`.
    void setOnRestore(Callback<> onRestore);
    /// Frees the pixels at once. On a sub-texture it does nothing: the pixels are its parent's.
    void dispose();

private:
    std::shared_ptr<GpuPicture> _picture;
    Rect _region;
    std::optional<Rect> _frame;
    Rect _area;
    Rect _bounds;
    Coordinates _coordinates;
    std::shared_ptr<PageSlot> _slot;
    bool _isWhole;
};

}  // namespace platform
