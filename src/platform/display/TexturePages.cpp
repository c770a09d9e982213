/*
 * Finds a place for a small picture on the first page that has room, and opens a new page when
 * none has. Pages stay in the order of their making and drop out through `forget`, which a page
 * calls once its last slot is freed.
 */
#include "platform/display/TexturePages.h"

#include <algorithm>

#include "platform/display/Gpu.h"
#include "platform/display/TexturePage.h"

namespace platform {

static_assert(TexturePages::MOST_WIDTH + 2 * TexturePage::BORDER <= TexturePage::SIDE);
static_assert(TexturePages::MOST_HEIGHT + 2 * TexturePage::BORDER <= TexturePage::SIDE);

TexturePages::TexturePages() {
    // The pages' pictures are registered there, so it must outlive this.
    Gpu::getInstance();
}

TexturePages::~TexturePages() = default;

std::shared_ptr<PageSlot> TexturePages::place(int width, int height) {
    if (width <= 0 || height <= 0 || width > MOST_WIDTH || height > MOST_HEIGHT) return nullptr;
    for (const auto& page : _pages) {
        if (auto slot = page->place(width, height)) return slot;
    }
    // By the assertions above, even the largest picture, 1022x254, fits an empty page with its
    // border, as 1024x256.
    return _pages.emplace_back(create<TexturePage>())->place(width, height);
}

std::size_t TexturePages::slotCount() const {
    std::size_t count = 0;
    for (const auto& page : _pages) count += page->slotCount();
    return count;
}

void TexturePages::forget(const TexturePage& page) {
    std::erase_if(_pages, [&page](const auto& each) { return each.get() == &page; });
}

}  // namespace platform
