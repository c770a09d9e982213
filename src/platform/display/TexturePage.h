/// One GPU picture shared by many small ones, so that they can be drawn together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas/Bitmap.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/display/ShelfPacker.h"

namespace platform {

class GpuPicture;
class TexturePage;

/// A small picture's place on a page, held by its texture and the texture's regions. The room goes back to the page
/// when the picture is disposed or the last of them goes.
class PageSlot {
public:
    PageSlot(std::shared_ptr<TexturePage> page, const PixelRect& rect) : _page(std::move(page)), _rect(rect) {}
    PageSlot(const PageSlot&) = delete;
    PageSlot& operator=(const PageSlot&) = delete;
    ~PageSlot();

    /// In pixels of the page, without the border round it.
    const PixelRect& rect() const { return _rect; }
    const std::shared_ptr<GpuPicture>& picture() const;
    bool isDisposed() const { return _isDisposed; }
    /// False until the first upload, and again from a lost context to the next upload.
    bool hasPixels() const;

    /// Throws when the size differs or the slot is disposed.
    void upload(const Bitmap& bitmap);
    /// Fills the slot with that area of the bitmap; throws as well when the area is not inside it.
    void upload(const Bitmap& bitmap, const PixelRect& area);
    void setOnRestore(Callback<> onRestore) { _onRestore = std::move(onRestore); }
    void dispose();

    /// Counts the times that slots have lost their pixels, disposed or with the context: what was drawn from a page
    /// before may show another picture's pixels, or none, since.
    static std::uint64_t blankings();

private:
    friend class TexturePage;

    std::shared_ptr<TexturePage> _page;
    PixelRect _rect;
    Callback<> _onRestore;
    bool _isFilled = false;
    bool _isDisposed = false;
};

/// Each picture has a border of one pixel that repeats its edge, so that bilinear sampling at its edges reads
/// what it would read from a texture of its own, and never a neighbour. A page that empties frees its pixels.
class TexturePage final : public Object {
public:
    static constexpr int SIDE = 1024;
    static constexpr int BORDER = 1;

    TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage() override;

    /// A place for a picture of that size, or none when the page has no room.
    std::shared_ptr<PageSlot> place(int width, int height);

    const std::shared_ptr<GpuPicture>& picture() const { return _picture; }
    std::size_t slotCount() const { return _slots.size(); }
    bool empty() const { return _slots.empty(); }

private:
    friend class PageSlot;

    void upload(const Bitmap& bitmap, const PixelRect& area, const PixelRect& rect);
    void free(PageSlot& slot);
    /// With the context rebuilt: every slot is empty, and asked to refill itself.
    void restore();

    ShelfPacker _packer{SIDE, SIDE};
    std::shared_ptr<GpuPicture> _picture;
    std::vector<PageSlot*> _slots;
    /// A picture with its border, in room kept for the next one.
    std::unique_ptr<std::uint32_t[]> _bordered;
    std::size_t _borderedRoom = 0;
};

}  // namespace platform
