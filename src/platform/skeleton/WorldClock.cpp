/*
 * Passes armatures on to an animation clock and measures the real time between advances for
 * callers that give none.
 */
#include "platform/skeleton/WorldClock.h"

#include <chrono>

#include "platform/core/EventLoop.h"
#include "platform/skeleton/Armature.h"

namespace platform {

void WorldClock::add(Armature& armature) {
    _members->add(armature);
}

void WorldClock::remove(const Armature& armature) {
    _members->remove(armature);
}

bool WorldClock::contains(const Armature& armature) const {
    return _members->contains(armature);
}

void WorldClock::advanceTime(double seconds) {
    // The first advance measures 0 seconds, as nothing came before it. An explicit time also moves
    // `_lastAdvance`, so a later measured advance doesn't count that stretch again.
    const Milliseconds now = monotonicTime();
    const std::chrono::duration<double> elapsed = std::chrono::milliseconds(now - _lastAdvance.value_or(now));
    _lastAdvance = now;
    _members->advanceTime(seconds < 0 ? elapsed.count() : seconds);
}

}  // namespace platform
