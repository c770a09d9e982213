/// Places rectangles of many sizes on one page, and takes them back.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/Bitmap.h"

namespace platform {

/// Rows (shelves) of rectangles of about the same height, stacked from the top. A shelf that empties gives its
/// height back, and room freed in a shelf joins the room beside it, so a page where texts come and go keeps its space.
class ShelfPacker {
public:
    ShelfPacker(int width, int height);

    /// None when there is no room.
    std::optional<PixelRect> place(int width, int height);
    /// `rect` must be one that `place` gave and not yet freed.
    void free(const PixelRect& rect);
    bool empty() const { return _shelves.empty(); }

private:
    /// A free stretch: of columns in a shelf, or of rows in the page.
    struct Stretch {
        int start;
        int length;
    };
    struct Shelf {
        int top;
        int height;
        std::vector<Stretch> room;
    };

    static bool hasRoom(const Shelf& shelf, int width);
    /// The left of a stretch that `hasRoom` found.
    static int takeFrom(Shelf& shelf, int width);
    Shelf* openShelf(int height);
    static void giveBack(std::vector<Stretch>& stretches, Stretch freed);

    int _width;
    std::vector<Shelf> _shelves;
    std::vector<Stretch> _freeRows;
};

}  // namespace platform
