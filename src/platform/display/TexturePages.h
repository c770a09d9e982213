/// The pages on which small pictures share their GPU pictures.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Singleton.h"

namespace platform {

class PageSlot;
class TexturePage;

/// Texts, friends' pictures and the like are small and many, and each of its own would cost a draw call and the
/// making of a GPU picture. Here they are packed on as few pages as they need, the oldest page first.
class TexturePages final : public Singleton<TexturePages> {
public:
    /// The most that a picture may measure to share a page: wider ones would leave most rows of a shelf empty.
    static constexpr int MOST_WIDTH = 1022;
    static constexpr int MOST_HEIGHT = 254;

    TexturePages();
    TexturePages(const TexturePages&) = delete;
    TexturePages& operator=(const TexturePages&) = delete;
    ~TexturePages();

    /// A place for a picture of that size, or none when it is too big to share.
    std::shared_ptr<PageSlot> place(int width, int height);

    std::size_t pageCount() const { return _pages.size(); }
    /// The pictures held on every page, not counting disposed ones.
    std::size_t slotCount() const;

private:
    friend class TexturePage;

    void forget(const TexturePage& page);

    std::vector<std::shared_ptr<TexturePage>> _pages;
};

}  // namespace platform
