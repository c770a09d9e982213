/*
 * Packs rectangles into shelves that span the page's width. `place` takes the lowest suitable
 * shelf with room or opens one in the free rows, and `free` returns the columns and, once the
 * shelf is empty, its rows. Both kinds of free space are lists of stretches in ascending order,
 * never touching, which `giveBack` keeps up.
 */
#include "platform/display/ShelfPacker.h"

#include <algorithm>

namespace platform {
namespace {

/// A shelf up to this much taller than a rectangle takes it: the waste is small, and similar texts share rows.
constexpr int SLACK_DIVISOR = 4;
constexpr int SLACK_ROWS = 4;

// A height of 20 takes shelves from 20 to 20 + 5 + 4 = 29 rows.
bool suits(int shelfHeight, int height) {
    return shelfHeight >= height && shelfHeight <= height + height / SLACK_DIVISOR + SLACK_ROWS;
}

}  // namespace

ShelfPacker::ShelfPacker(int width, int height) : _width(width), _freeRows{{0, height}} {}

std::optional<PixelRect> ShelfPacker::place(int width, int height) {
    if (width <= 0 || height <= 0 || width > _width) return std::nullopt;
    // The least tall of the shelves that suit, so that the tall ones stay free for tall rectangles.
    Shelf* chosen = nullptr;
    for (Shelf& shelf : _shelves) {
        if (suits(shelf.height, height) && hasRoom(shelf, width) && (!chosen || shelf.height < chosen->height)) {
            chosen = &shelf;
        }
    }
    if (!chosen) chosen = openShelf(height);
    if (!chosen) return std::nullopt;
    return PixelRect{takeFrom(*chosen, width), chosen->top, width, height};
}

void ShelfPacker::free(const PixelRect& rect) {
    // The top tells the shelf, since every rectangle on it was given the shelf's top as its y,
    // however short it is.
    const auto shelf = std::ranges::find(_shelves, rect.y, &Shelf::top);
    if (shelf == _shelves.end()) return;
    giveBack(shelf->room, {rect.x, rect.width});
    // Free stretches are always joined, so an empty shelf has exactly one, as wide as the page.
    if (shelf->room.size() == 1 && shelf->room.front().length == _width) {
        giveBack(_freeRows, {shelf->top, shelf->height});
        _shelves.erase(shelf);
    }
}

bool ShelfPacker::hasRoom(const Shelf& shelf, int width) {
    return std::ranges::any_of(shelf.room, [width](const Stretch& each) { return each.length >= width; });
}

int ShelfPacker::takeFrom(Shelf& shelf, int width) {
    // Some stretch must be long enough; the result is not tested. A new shelf is free over its
    // whole width.
    const auto stretch =
        std::ranges::find_if(shelf.room, [width](const Stretch& each) { return each.length >= width; });
    const int left = stretch->start;
    stretch->start += width;
    stretch->length -= width;
    if (stretch->length == 0) shelf.room.erase(stretch);
    return left;
}

ShelfPacker::Shelf* ShelfPacker::openShelf(int height) {
    const auto rows = std::ranges::find_if(_freeRows, [height](const Stretch& each) { return each.length >= height; });
    if (rows == _freeRows.end()) return nullptr;
    const int top = rows->start;
    rows->start += height;
    rows->length -= height;
    if (rows->length == 0) _freeRows.erase(rows);
    // Shelves stay sorted by top. The pointer returned holds only until `_shelves` next changes.
    const auto place = std::ranges::upper_bound(_shelves, top, {}, &Shelf::top);
    return &*_shelves.insert(place, Shelf{top, height, {{0, _width}}});
}

/// Keeps the stretches in order, and joins the freed one to its neighbours.
void ShelfPacker::giveBack(std::vector<Stretch>& stretches, Stretch freed) {
    // With {0, 10} and {30, 10} free, freeing {10, 20} first takes in the next to make {10, 30},
    // then joins the previous to make {0, 40}.
    auto next = std::ranges::upper_bound(stretches, freed.start, {}, &Stretch::start);
    if (next != stretches.end() && freed.start + freed.length == next->start) {
        freed.length += next->length;
        next = stretches.erase(next);
    }
    if (next != stretches.begin()) {
        const auto previous = std::prev(next);
        if (previous->start + previous->length == freed.start) {
            previous->length += freed.length;
            return;
        }
    }
    stretches.insert(next, freed);
}

}  // namespace platform
