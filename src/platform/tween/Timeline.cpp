#include "platform/tween/Timeline.h"

#include "platform/tween/TweenClock.h"

namespace platform {

void Timeline::append(std::shared_ptr<Playable> step) {
    TweenClock::getInstance().release(*step);
    const double start = duration() + step->delay();
    _steps.push_back({std::move(step), start});
}

double Timeline::duration() const {
    return _steps.empty() ? 0 : _steps.back().start + _steps.back().playable->duration();
}

void Timeline::render(double time) {
    for (std::size_t index = 0; index < _steps.size() && isActive(); ++index) {
        const auto [playable, start] = _steps[index];
        // Compared as in `duration`, so that rounding can't leave the last step just short of its end.
        if (time >= start + playable->duration()) {
            playable->complete();
        } else {
            playable->setCurrentTime(time - start);
        }
    }
}

}  // namespace platform
