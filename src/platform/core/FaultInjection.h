/// A hook that throws on purpose inside guarded work, so that a long random game can prove the bulkheads hold.
#pragma once

#include <string_view>

namespace platform {

/// Called inside each guarded piece of work (a listener, a task, a frame module, a stage of the tick) before it
/// runs, with the kind of work. It may throw. Null in the game.
using FaultInjector = void (*)(std::string_view where);

inline FaultInjector faultInjector = nullptr;

inline void maybeInjectFault(std::string_view where) {
    if (faultInjector) faultInjector(where);
}

}  // namespace platform
