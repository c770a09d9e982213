/*
 * Registers each new playable with the tween clock, and turns a time into one rendered step and,
 * at the end, one completion.
 */
#include "platform/tween/Playable.h"

#include <algorithm>

#include "platform/tween/TweenClock.h"

namespace platform {

void Playable::onCreated() {
    TweenClock::getInstance().add(shared(this));
}

void Playable::setCurrentTime(double time) {
    // Rendering or completing may drop the last other references, so both the playable and its
    // owner are held until the end.
    const auto self = shared(this);
    const auto owner = _owner.pin();
    if (!_active || !owner) return;
    _elapsed = _delay + time;
    if (time < 0) return;
    render(std::min(time, duration()));
    // Asked again because `render` may have stopped it. Clearing `_active` before the callback
    // keeps a nested `complete` from calling it twice.
    if (_active && time >= duration()) {
        _active = false;
        _onComplete();
    }
}

}  // namespace platform
