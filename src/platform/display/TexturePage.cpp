/*
 * Packs small pictures onto one GPU picture, each inside its own border. A page hands out a slot,
 * whose upload checks the sizes and then has the page build the bordered copy and send it to the
 * GPU. A slot shares ownership of its page, while the page keeps only plain pointers to its slots,
 * so a slot must leave that list before it goes: its destructor sees to that through `dispose`.
 * The last slot to leave frees the page's pixels.
 */
#include "platform/display/TexturePage.h"

#include <algorithm>
#include <span>

#include "platform/core/Error.h"
#include "platform/display/GpuPicture.h"
#include "platform/display/TexturePages.h"

namespace platform {
namespace {

// One count per thread, raised by each disposal of a slot and once by each restore of a page.
thread_local std::uint64_t blankings = 0;

/// Copies the `area` of the picture into `bordered`, with its edge rows and columns repeated once round it.
void addBorder(const Bitmap& bitmap, const PixelRect& area, std::span<std::uint32_t> bordered) {
    constexpr int BORDER = TexturePage::BORDER;
    const int width = area.width;
    const int height = area.height;
    const std::size_t stride = static_cast<std::size_t>(width) + 2 * BORDER;
    // Rows outside the picture are clamped to the nearest edge row: a 3x2 picture gives a stride
    // of 5 and four rows, taken from source rows 0, 0, 1 and 1.
    for (int y = -BORDER; y < height + BORDER; ++y) {
        const auto source = bitmap.row(area.y + std::clamp(y, 0, height - 1))
                                .subspan(static_cast<std::size_t>(area.x), static_cast<std::size_t>(width));
        std::uint32_t* target = &bordered[static_cast<std::size_t>(y + BORDER) * stride];
        std::fill_n(target, BORDER, source.front());
        // From a pointer, so that the copy is one move of memory rather than a loop over pixels.
        std::copy_n(source.data(), width, target + BORDER);
        std::fill_n(target + BORDER + width, BORDER, source.back());
    }
}

}  // namespace

PageSlot::~PageSlot() {
    dispose();
}

const std::shared_ptr<GpuPicture>& PageSlot::picture() const {
    return _page->picture();
}

bool PageSlot::hasPixels() const {
    return _isFilled && !_isDisposed && _page->picture()->handle();
}

void PageSlot::upload(const Bitmap& bitmap) {
    upload(bitmap, bitmap.rect());
}

void PageSlot::upload(const Bitmap& bitmap, const PixelRect& area) {
    if (_isDisposed) throw Error("cannot upload into a disposed texture");
    if (area.width != _rect.width || area.height != _rect.height) {
        throw Error("a {}x{} picture cannot fill a {}x{} texture", area.width, area.height, _rect.width, _rect.height);
    }
    if (!bitmap.rect().contains(area)) {
        throw Error("the area ({}, {}, {}, {}) is not inside a {}x{} picture", area.x, area.y, area.width, area.height,
                    bitmap.width(), bitmap.height());
    }
    _page->upload(bitmap, area, _rect);
    _isFilled = true;
}

std::uint64_t PageSlot::blankings() {
    // Qualified, since the bare name would find this method rather than the counter.
    return platform::blankings;
}

void PageSlot::dispose() {
    // The destructor comes here again after an explicit disposal, and a second pass must not free
    // room that another picture may hold by then.
    if (std::exchange(_isDisposed, true)) return;
    ++platform::blankings;
    _isFilled = false;
    _onRestore = nullptr;
    _page->free(*this);
}

TexturePage::TexturePage() : _picture(std::make_shared<GpuPicture>(SIDE, SIDE, false)) {
    _picture->setOnRestore({this, &TexturePage::restore});
}

TexturePage::~TexturePage() {
    _picture->dispose();
}

std::shared_ptr<PageSlot> TexturePage::place(int width, int height) {
    // The packer is asked for the picture with its border: 100x20 takes 102x22, and if that lies
    // at (0, 0) the slot's own rectangle starts at (1, 1).
    const auto bordered = _packer.place(width + 2 * BORDER, height + 2 * BORDER);
    if (!bordered) return nullptr;
    auto slot = std::make_shared<PageSlot>(std::static_pointer_cast<TexturePage>(shared_from_this()),
                                           PixelRect{bordered->x + BORDER, bordered->y + BORDER, width, height});
    _slots.push_back(slot.get());
    return slot;
}

void TexturePage::upload(const Bitmap& bitmap, const PixelRect& area, const PixelRect& rect) {
    const PixelRect withBorder{rect.x - BORDER, rect.y - BORDER, rect.width + 2 * BORDER, rect.height + 2 * BORDER};
    const auto count = static_cast<std::size_t>(withBorder.width) * static_cast<std::size_t>(withBorder.height);
    // Every pixel is written, so a larger buffer is not filled with zeros first.
    if (count > _borderedRoom) {
        _bordered = std::make_unique_for_overwrite<std::uint32_t[]>(count);
        _borderedRoom = count;
    }
    const std::span pixels(_bordered.get(), count);
    addBorder(bitmap, area, pixels);
    _picture->uploadPart(pixels, withBorder);
}

void TexturePage::free(PageSlot& slot) {
    const PixelRect& rect = slot.rect();
    // The packer gets back the whole rectangle that it handed out, border included.
    _packer.free({rect.x - BORDER, rect.y - BORDER, rect.width + 2 * BORDER, rect.height + 2 * BORDER});
    std::erase(_slots, &slot);
    if (!_slots.empty()) return;
    _picture->dispose();
    // The slot being freed still holds this page, so the page outlives being forgotten here.
    if (auto* pages = findSingleton<TexturePages>()) pages->forget(*this);
}

void TexturePage::restore() {
    ++blankings;
    std::vector<Callback<>> refills;
    refills.reserve(_slots.size());
    // All slots are marked empty before the first refill runs.
    for (PageSlot* slot : _slots) {
        slot->_isFilled = false;
        refills.push_back(slot->_onRestore);
    }
    // A refill may make and dispose other pictures, on this page as well.
    for (const Callback<>& refill : refills) refill();
}

}  // namespace platform
