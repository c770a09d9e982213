/*
 * Moves the registered playables once per frame, each by the real time since its own last step.
 * `add` makes the clock a holder of the playable, and `onFrame` lets go of it once it is no longer
 * active. `release` hands a playable over to someone else who drives it, such as a timeline.
 */
#include "platform/tween/TweenClock.h"

#include <algorithm>

#include "platform/core/EventLoop.h"
#include "platform/core/Guard.h"
#include "platform/tween/Playable.h"

namespace platform {

TweenClock::TweenClock() {
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &TweenClock::onFrame);
}

void TweenClock::add(std::shared_ptr<Playable> playable) {
    // Stamped with the present, so the first step counts only the time since it was added.
    _entries.push_back({std::move(playable), monotonicTime()});
}

void TweenClock::release(const Playable& playable) {
    for (Entry& entry : _entries) {
        // Emptied rather than erased: this may run inside `onFrame`, whose indices would shift.
        // The next sweep there removes the entry.
        if (entry.playable.get() == &playable) entry.playable.reset();
    }
}

std::size_t TweenClock::activeCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        _entries, [](const Entry& entry) { return entry.playable && entry.playable->isActive(); }));
}

void TweenClock::onFrame() {
    const Milliseconds now = monotonicTime();
    // By index, and only those that are there now: a completion may start others.
    for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
        // A copy, as a callback may add entries and so move the vector's storage, or release this
        // very one.
        const auto playable = _entries[index].playable;
        // The stamp is renewed before the step, so a step that throws doesn't get its time again.
        // Milliseconds become seconds: 16 gives 0.016.
        const double passed = static_cast<double>(now - std::exchange(_entries[index].lastTime, now)) / 1000;
        if (!playable) continue;
        // One tween whose step or completion throws stops none of the others; its owner hears.
        const auto source = [&playable] {
            const Playable& tween = *playable;
            return "tween " + qualifiedClassName(typeid(tween));
        };
        guard("tween", source, playable->owner(), [&] { playable->setCurrentTime(playable->currentTime() + passed); });
    }
    // Only after the loop, when no index is in use any more.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.playable || !entry.playable->isActive(); });
}

}  // namespace platform
