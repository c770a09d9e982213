/*
 * Hashes and their places sit in one open-addressed, linearly probed array, which insert grows
 * before it looks for a free slot.
 */
#include "platform/core/HashIndex.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t FIRST_SLOTS = 64;
constexpr unsigned HASH_BITS = 64;

}  // namespace

std::size_t HashIndex::firstSlotOf(std::uint64_t hash) const {
    // The highest bits, which every bit of a well-mixed hash reaches.
    return static_cast<std::size_t>(hash >> _shift);
}

std::size_t HashIndex::freeSlotOf(std::uint64_t hash) const {
    std::size_t slot = firstSlotOf(hash);
    while (_slots[slot].place != EMPTY) slot = (slot + 1) & (_slots.size() - 1);
    return slot;
}

void HashIndex::insert(std::uint64_t hash, std::size_t place) {
    // Keeps at least half the slots empty, so that the probe in freeSlotOf ends: the 33rd insert
    // turns 64 slots into 128.
    if (2 * (_count + 1) > _slots.size()) grow();
    _slots[freeSlotOf(hash)] = {hash, place};
    ++_count;
}

void HashIndex::clear() {
    // The size stays, so _shift still fits it.
    std::ranges::fill(_slots, Slot{});
    _count = 0;
}

void HashIndex::grow() {
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(_slots.empty() ? FIRST_SLOTS : 2 * _slots.size()));
    // Set before any slot is sought below: 64 slots give 58, leaving the top 6 bits as an index.
    _shift = static_cast<int>(HASH_BITS) - std::countr_zero(_slots.size());
    for (const Slot& each : old) {
        if (each.place != EMPTY) _slots[freeSlotOf(each.hash)] = each;
    }
}

}  // namespace platform
