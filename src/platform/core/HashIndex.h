/// Where a table keeps each key, found by the key's hash.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

/// A number's bits spread up to the highest ones by the golden ratio (Fibonacci hashing). The factor is odd, so that
/// distinct numbers keep distinct hashes: in an index of such hashes the same hash is the same key.
constexpr std::uint64_t spreadBits(std::uint64_t key) {
    return key * 0x9E37'79B9'7F4A'7C15;
}

/// The places of a table's entries by the hashes of their keys. The slots lie side by side, a few to a line of memory,
/// so that a look-up of a key that no recent frame has touched reads one line of slots and then its own entry, where a
/// node-based table would read its buckets, a node, and the key that the node points to. Only the places whose hash
/// is the same are asked whether their key matches. Its slot is found from the highest bits of the hash, which must
/// therefore be mixed well. Entries are never taken out one at a time; `clear` drops them all.
///
/// A place is an index into the table's own array of entries, or anything else small that is not `EMPTY`: a table
/// whose hash is its key, one to one, keeps its values themselves as places, and reads one line a look-up.
template <class Place = std::size_t, Place EMPTY = std::numeric_limits<Place>::max()>
class HashIndex {
public:
    /// The place inserted with `hash` for which `matches(place)` answers true, or none.
    template <class Matches>
    std::optional<Place> find(std::uint64_t hash, Matches matches) const {
        if (_slots.empty()) return std::nullopt;
        for (std::size_t slot = firstSlotOf(hash);; slot = (slot + 1) & (_slots.size() - 1)) {
            const Slot& at = _slots[slot];
            if (at.place == EMPTY) return std::nullopt;
            if (at.hash == hash && matches(at.place)) return at.place;
        }
    }

    /// Another place, whose key is not in the index yet; several keys may share a hash.
    void insert(std::uint64_t hash, Place place) {
        if (2 * (_count + 1) > _slots.size()) grow();
        _slots[freeSlotOf(hash)] = {hash, place};
        ++_count;
    }

    /// Keeps the room that the slots took.
    void clear() {
        std::ranges::fill(_slots, Slot{});
        _count = 0;
    }

    std::size_t size() const { return _count; }

private:
    static constexpr std::size_t FIRST_SLOTS = 64;
    static constexpr int HASH_BITS = 64;

    struct Slot {
        std::uint64_t hash = 0;
        Place place = EMPTY;
    };

    /// The highest bits, which every bit of a well-mixed hash reaches.
    std::size_t firstSlotOf(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> _shift); }

    /// The first slot from the hash's own that holds no place.
    std::size_t freeSlotOf(std::uint64_t hash) const {
        std::size_t slot = firstSlotOf(hash);
        while (_slots[slot].place != EMPTY) slot = (slot + 1) & (_slots.size() - 1);
        return slot;
    }

    void grow() {
        std::vector<Slot> old =
            std::exchange(_slots, std::vector<Slot>(_slots.empty() ? FIRST_SLOTS : 2 * _slots.size()));
        _shift = HASH_BITS - std::countr_zero(_slots.size());
        for (const Slot& each : old) {
            if (each.place != EMPTY) _slots[freeSlotOf(each.hash)] = each;
        }
    }

    /// A power of two in length, and never more than half full.
    std::vector<Slot> _slots;
    std::size_t _count = 0;
    int _shift = 0;
};

}  // namespace platform
