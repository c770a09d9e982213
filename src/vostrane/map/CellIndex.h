/// The town's cells by their place, each found in a probe or two.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/HashIndex.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class CellDalle;

/// Vehicles and the clipping look cells up many times a frame. A cell's place, spread one to one, is its hash, and the
/// index keeps the cell itself beside it, so that a look-up reads one line of memory where a node-based table would
/// follow three pointers; a cell, once indexed, stays until `clear`.
class CellIndex {
public:
    using Cell = std::shared_ptr<CellDalle>;

    /// The cell at that place, or none.
    const Cell* find(int i, int j) const;
    /// The place must not be indexed yet. The cell must outlive its entry.
    void insert(int i, int j, const Cell& cell);
    void clear() { _index.clear(); }
    std::size_t size() const { return _index.size(); }

private:
    /// The place, with its bits spread: one hash for each place, and no other.
    static std::uint64_t hashOf(int i, int j);

    HashIndex<const Cell*, nullptr> _index;
};

}  // namespace vostrane
