/*
 * Places children by binary search in `_entries`, a list of items and depths kept in step with the
 * zone's children, so that an index found in one serves for the other. Placing changes the zone
 * first and then inserts the entry at the same index; removal drops the entries first. The entries
 * hold plain pointers, so an item's entry has to go before the item does.
 */
#include "ostrel/display/DepthMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "platform/core/Convert.h"
#include "platform/core/Error.h"

namespace ostrel {

// Halves the range until it is empty or an equal depth turns up. With depths 1, 3, 5, a depth of 4
// ends at 2, between 3 and 5, while 3 returns 1 at once, so the new item pushes the old one up.
int DepthMgr::findPlace(double depth, std::size_t skipped) const {
    // The entries as they would be without the skipped one.
    const auto depthAt = [&](std::size_t index) { return _entries[index < skipped ? index : index + 1].depth; };
    std::size_t low = 0;
    std::size_t high = _entries.size() - (skipped < _entries.size() ? 1 : 0);
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (depth == depthAt(middle)) return static_cast<int>(middle);
        if (depth > depthAt(middle)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return static_cast<int>(low);
}

// Tries the nearest places first: from 2 among five entries the order is 2, 3, 1, 4, 0. A poor
// starting depth costs time but not the result, as the whole list is covered in the end.
std::size_t DepthMgr::findEntry(const DisplayObject& item, double depth) const {
    const std::size_t count = _entries.size();
    const auto start = std::min(static_cast<std::size_t>(findPlace(depth)), count);
    for (std::size_t distance = 0; distance <= std::max(start, count - start); ++distance) {
        if (start + distance < count && _entries[start + distance].item == &item) return start + distance;
        if (distance > 0 && distance <= start && _entries[start - distance].item == &item) return start - distance;
    }
    return count;
}

// The item must be in the zone and have no entry yet, or it would end up with two.
void DepthMgr::setDepth(const DisplayObject& item, double depth) {
    const int place = findPlace(depth);
    _zone.setChildIndex(item, place);
    _entries.insert(_entries.begin() + place, {&item, depth});
}

void DepthMgr::add(DisplayObjectPtr item, double depth) {
    if (!item) throw Error("cannot give a depth to a missing child of \"{}\"", _zone.name());
    const int place = findPlace(depth);
    const DisplayObject& added = *item;
    // At most at the end, as `setChildIndex` would put it.
    _zone.addChildAt(std::move(item), std::min(place, _zone.numChildren()));
    _entries.insert(_entries.begin() + place, {&added, depth});
}

void DepthMgr::updateDepth(const DisplayObject& item, double depth) {
    // A moving item's entry mostly lies next to where its new depth goes.
    const std::size_t index = findEntry(item, depth);
    const auto entry = _entries.begin() + static_cast<std::ptrdiff_t>(index);
    // A moving item mostly keeps its place among its neighbours; then nothing moves.
    const auto& children = _zone.children();
    // With depths 1, 3, 5, moving the middle item to 4 compares it with 1 and 5 only, gives place
    // 1 again, and just the depth is written.
    if (entry != _entries.end() && index < children.size() && children[index].get() == &item &&
        findPlace(depth, index) == static_cast<int>(index)) {
        entry->depth = depth;
        return;
    }
    // Erased first, since `setDepth` searches the remaining entries and inserts a new one. An item
    // without an entry simply gains one.
    if (entry != _entries.end()) _entries.erase(entry);
    setDepth(item, depth);
}

// Until the item leaves the zone, the entries above it lie one index lower than their children.
void DepthMgr::freeDepth(const DisplayObject& item) {
    const auto entry = std::ranges::find(_entries, &item, &Entry::item);
    if (entry != _entries.end()) _entries.erase(entry);
}

void DepthMgr::remove(const DisplayObject& item) {
    const std::array<const DisplayObject*, 1> items{&item};
    remove(items);
}

void DepthMgr::remove(std::span<const DisplayObject* const> items) {
    bool freed = false;
    for (const DisplayObject* item : items) {
        if (item->parent() != &_zone) continue;
        // The entry's place is the child's, which the zone finds near where it last found it.
        const auto index = static_cast<std::size_t>(_zone.getChildIndex(*item));
        auto entry = index < _entries.size() && _entries[index].item == item
                         ? _entries.begin() + static_cast<std::ptrdiff_t>(index)
                         : std::ranges::find(_entries, item, &Entry::item);
        if (entry == _entries.end()) continue;
        // Only marked here, so that the indices of the other entries still match the zone's
        // children until the loop ends. An item listed twice finds no entry the second time.
        entry->item = nullptr;
        freed = true;
    }
    if (freed) std::erase_if(_entries, [](const Entry& entry) { return entry.item == nullptr; });
    _zone.removeChildren(items);
}

std::string DepthMgr::toString() const {
    std::string text = fmt::format("DepthMgr::toString\nitems:{}\n", _entries.size());
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        const auto& [item, depth] = _entries[index];
        text +=
            fmt::format("{}:hint={}:depth={}:mc={}\n", index, toText(depth), _zone.getChildIndex(*item), item->name());
    }
    text += fmt::format("end items\nzone:{}:[object {}]\n", _zone.numChildren(), className(typeid(_zone)));
    for (int index = 0; index < _zone.numChildren(); ++index) {
        text += fmt::format("{}::mc={}\n", index, _zone.getChildAt(index)->name());
    }
    return text + "end zone";
}

}  // namespace ostrel
