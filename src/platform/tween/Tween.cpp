/*
 * Blends each track from a start value, read once, to its target value. The base class supplies
 * the time, so nothing is read or written during the delay unless `immediateRender` asks for the
 * start values in the constructor.
 */
#include "platform/tween/Tween.h"

#include <cmath>

namespace platform {

std::shared_ptr<Tween> Tween::delayedCall(double delay, Callback<> call) {
    // Taken before the call is moved into the settings. With no tracks and a duration of 0, the
    // first time at or past 0 completes the tween.
    const Owner owner = call.owner();
    return create<Tween>(owner, 0, TweenSettings{.delay = delay, .onComplete = std::move(call)},
                         std::vector<TweenTrack>{});
}

Tween::Tween(Owner target, double duration, TweenSettings settings, std::vector<TweenTrack> tracks)
    : Playable(std::move(target)), _duration(duration), _easing(settings.easing), _tracks(std::move(tracks)) {
    setDelay(settings.delay);
    setOnComplete(std::move(settings.onComplete));
    if (settings.immediateRender) readStartValues();
}

void Tween::readStartValues() {
    for (const TweenTrack& track : _tracks) _from.push_back(track.read());
}

void Tween::render(double time) {
    if (_from.empty()) readStartValues();
    // At the end the share is exactly 1, whatever the curve gives; this also avoids 0 / 0 for a
    // duration of 0.
    const double way = time < _duration ? _easing(time / _duration) : 1;
    for (std::size_t index = 0; index < _tracks.size(); ++index) {
        _tracks[index].write(std::lerp(_from[index], _tracks[index].to, way));
    }
}

}  // namespace platform
