/// Where in an array of its own a table keeps each key, found by the key's hash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace platform {

/// The places of a table's entries by the hashes of their keys. The slots lie side by side, a few to a line of memory,
/// so that a look-up of a key that no recent frame has touched reads one line of slots and then its own entry, where a
/// node-based table would read its buckets, a node, and the key that the node points to. Only the places whose hash
/// is the same are asked whether their key matches. Its slot is found from the highest bits of the hash, which must
/// therefore be mixed well. Entries are never taken out one at a time; `clear` drops them all.
class HashIndex {
public:
    /// The place inserted with `hash` for which `matches(place)` answers true, or none.
    template <class Matches>
    std::optional<std::size_t> find(std::uint64_t hash, Matches matches) const {
        if (_slots.empty()) return std::nullopt;
        for (std::size_t slot = firstSlotOf(hash);; slot = (slot + 1) & (_slots.size() - 1)) {
            const Slot& at = _slots[slot];
            if (at.place == EMPTY) return std::nullopt;
            if (at.hash == hash && matches(at.place)) return at.place;
        }
    }

    /// Another place, whose key is not in the index yet; several keys may share a hash.
    void insert(std::uint64_t hash, std::size_t place);
    /// Keeps the room that the slots took.
    void clear();
    std::size_t size() const { return _count; }

private:
    static constexpr std::size_t EMPTY = std::numeric_limits<std::size_t>::max();

    struct Slot {
        std::uint64_t hash = 0;
        std::size_t place = EMPTY;
    };

    std::size_t firstSlotOf(std::uint64_t hash) const;
    /// The first slot from the hash's own that holds no place.
    std::size_t freeSlotOf(std::uint64_t hash) const;
    void grow();

    /// A power of two in length, and never more than half full.
    std::vector<Slot> _slots;
    std::size_t _count = 0;
    int _shift = 0;
};

}  // namespace platform
