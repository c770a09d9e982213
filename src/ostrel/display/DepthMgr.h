/// Keeps the children of a container in the order of a numeric depth, without ever sorting them all.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/display/Sprite.h"

namespace ostrel {

/// Every child of the zone has one entry: it is placed right after it is added, and freed right before it is removed.
class DepthMgr {
public:
    explicit DepthMgr(Sprite& zone) : _zone(zone) {}

    /// A greater depth is drawn later. An item goes right below one of the same depth.
    void setDepth(const DisplayObject& item, double depth);
    /// Adds the item to the zone right at the place of its depth, as `addChild` and `setDepth` would place it, with
    /// one shift of the zone's children where those take two.
    void add(DisplayObjectPtr item, double depth);
    void updateDepth(const DisplayObject& item, double depth);

    /// The item stays in the zone. One without an entry is ignored.
    void freeDepth(const DisplayObject& item);
    /// Frees the item's entry and takes it from the zone.
    void remove(const DisplayObject& item);
    /// As `remove` for each item of the zone, the others passed over, with the entries and the zone's children
    /// closed up once.
    void remove(std::span<const DisplayObject* const> items);

    std::string toString() const;

private:
    struct Entry {
        const DisplayObject* item;
        double depth;
    };

    /// Where an item of that depth goes, as if the entry at `skipped` were not there.
    int findPlace(double depth, std::size_t skipped = SIZE_MAX) const;
    /// The index of the item's entry, searched outwards from where `depth` would go; the count of entries for none.
    std::size_t findEntry(const DisplayObject& item, double depth) const;

    Sprite& _zone;
    /// In the order of the zone's children.
    std::vector<Entry> _entries;
};

}  // namespace ostrel
