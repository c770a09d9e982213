/*
 * Packs a cell's two coordinates into one 64-bit key for the index.
 */
#include "vostrane/map/CellIndex.h"

namespace vostrane {

std::uint64_t CellIndex::hashOf(int i, int j) {
    // The 32-bit casts keep a negative `j` from spreading its sign over `i`: (0, -1) gives
    // 0x00000000FFFFFFFF.
    const std::uint64_t place =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32U | static_cast<std::uint32_t>(j);
    return platform::spreadBits(place);
}

const CellIndex::Cell* CellIndex::find(int i, int j) const {
    // The same hash is the same place.
    return _index.find(hashOf(i, j), [](const Cell*) { return true; }).value_or(nullptr);
}

void CellIndex::insert(int i, int j, const Cell& cell) {
    _index.insert(hashOf(i, j), &cell);
}

}  // namespace vostrane
