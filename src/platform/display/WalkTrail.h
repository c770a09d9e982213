/// The order in which the last walk of the display list met its nodes, so that the next walk can ask memory for
/// each of them a few nodes ahead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class DisplayObject;

/// The nodes lie scattered over the heap, each in its own allocation, and a walk that reads them one after the other
/// waits on memory at every one: a parent's first child cannot be asked for before the parent has been read. The tree
/// changes little from one frame to the next, so the last frame's order says what comes next. An address kept here is
/// only ever prefetched, never read, so one that has gone meanwhile costs nothing; a changed tree only makes a few of
/// the guesses wrong until the next frame.
class WalkTrail {
public:
    /// How many nodes ahead memory is asked for.
    static constexpr std::size_t AHEAD = 16;

    /// At the start of a walk.
    void restart() { _at = 0; }

    /// The walk meets a node; it asks for the one that came `AHEAD` nodes later in the last walk.
    void pass(const DisplayObject& node) {
        if (_at + AHEAD < _steps.size()) {
            const Step& coming = _steps[_at + AHEAD];
            for (std::size_t line = 0; line < NODE_LINES; ++line) prefetch(coming.node + line * LINE);
            if (coming.inner) {
                for (std::size_t line = 0; line < INNER_LINES; ++line) prefetch(coming.inner + line * LINE);
            }
        }
        const Step step{reinterpret_cast<std::uintptr_t>(&node), 0};
        if (_at < _steps.size()) {
            _steps[_at] = step;
        } else {
            _steps.push_back(step);
        }
        ++_at;
    }

    /// What the node that was met last reads beyond itself: a sprite's list of children, an image's texture.
    void noteInner(const void* address) {
        if (_at > 0) _steps[_at - 1].inner = reinterpret_cast<std::uintptr_t>(address);
    }

private:
    /// What a walk reads of a node lies in its first few lines of memory: its class, placement and opacity, and a
    /// sprite's children or an image's texture.
    static constexpr std::size_t LINE = 64;
    static constexpr std::size_t NODE_LINES = 6;
    static constexpr std::size_t INNER_LINES = 3;

    /// Kept as numbers, since what they pointed to may have gone.
    struct Step {
        std::uintptr_t node;
        std::uintptr_t inner;
    };

    static void prefetch(std::uintptr_t address) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the address is only handed to the prefetch, never read through
        __builtin_prefetch(reinterpret_cast<const void*>(address));
    }

    std::vector<Step> _steps;
    std::size_t _at = 0;
};

}  // namespace platform
