#include "vostrane/map/CellIndex.h"

#include <bit>
#include <utility>

namespace vostrane {
namespace {

constexpr std::size_t FIRST_SLOTS = 1024;
/// Fibonacci hashing: the key's bits are spread by the golden ratio and the table takes the highest ones.
constexpr std::uint64_t SPREAD = 0x9E37'79B9'7F4A'7C15;

}  // namespace

std::uint64_t CellIndex::keyOf(int i, int j) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32U | static_cast<std::uint32_t>(j);
}

std::size_t CellIndex::firstSlotOf(std::uint64_t key) const {
    const auto bits = static_cast<unsigned>(std::countr_zero(_slots.size()));
    return static_cast<std::size_t>((key * SPREAD) >> (64U - bits));
}

const CellIndex::Cell* CellIndex::find(int i, int j) const {
    if (_slots.empty()) return nullptr;
    const std::uint64_t key = keyOf(i, j);
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t slot = firstSlotOf(key);; slot = (slot + 1) & mask) {
        const Slot& each = _slots[slot];
        if (!each.cell) return nullptr;
        if (each.key == key) return each.cell;
    }
}

std::size_t CellIndex::freeSlotOf(std::uint64_t key) const {
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = firstSlotOf(key);
    while (_slots[slot].cell) slot = (slot + 1) & mask;
    return slot;
}

void CellIndex::insert(int i, int j, const Cell& cell) {
    if (2 * (_count + 1) > _slots.size()) grow();
    const std::uint64_t key = keyOf(i, j);
    _slots[freeSlotOf(key)] = {key, &cell};
    ++_count;
}

void CellIndex::clear() {
    _slots.clear();
    _count = 0;
}

void CellIndex::grow() {
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(_slots.empty() ? FIRST_SLOTS : 2 * _slots.size()));
    for (const Slot& each : old) {
        if (each.cell) _slots[freeSlotOf(each.key)] = each;
    }
}

}  // namespace vostrane
