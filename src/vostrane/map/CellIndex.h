/// The town's cells by their place, each found in a probe or two.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "vostrane/Namespace.h"

namespace vostrane {

class CellDalle;

/// Vehicles and the clipping look cells up many times a frame. The slots lie side by side in one array, so that a
/// look-up reads one line of memory where a node-based table would follow three pointers; a cell, once indexed,
/// stays until `clear`.
class CellIndex {
public:
    using Cell = std::shared_ptr<CellDalle>;

    /// The cell at that place, or none.
    const Cell* find(int i, int j) const;
    /// The place must not be indexed yet. The cell must outlive its entry.
    void insert(int i, int j, const Cell& cell);
    void clear();
    std::size_t size() const { return _count; }

private:
    struct Slot {
        std::uint64_t key = 0;
        const Cell* cell = nullptr;
    };

    static std::uint64_t keyOf(int i, int j);
    std::size_t firstSlotOf(std::uint64_t key) const;
    /// The first slot from the key's own on that holds no cell.
    std::size_t freeSlotOf(std::uint64_t key) const;
    void grow();

    /// A power of two in length, and never more than half full; an empty slot holds no cell.
    std::vector<Slot> _slots;
    std::size_t _count = 0;
};

}  // namespace vostrane
