/*
 * Turns elapsed seconds into a frame and has the armature take that pose. The current animation is
 * a pointer into this object's own list, so the list must not be resized while it is in use.
 */
#include "platform/skeleton/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/skeleton/Armature.h"

namespace platform {

ArmatureAnimation::ArmatureAnimation(Armature& armature, std::vector<AnimationData> animations)
    : _armature(armature), _animations(std::move(animations)) {}

void ArmatureAnimation::gotoAndPlay(std::string_view name) {
    const AnimationData* animation = findAnimationData(name);
    if (!animation) {
        throw Error("{}: the armature \"{}\" has no animation \"{}\"", _armature._where, _armature.name(), name);
    }
    start(*animation);
}

void ArmatureAnimation::play() {
    if (_animations.empty()) return;
    if (!_current || _complete) start(_current ? *_current : _animations.front());
    _playing = true;
}

AnimationData* ArmatureAnimation::findAnimationData(std::string_view name) {
    const auto found = std::ranges::find(_animations, name, &AnimationData::name);
    return found == _animations.end() ? nullptr : &*found;
}

void ArmatureAnimation::start(const AnimationData& animation) {
    _current = &animation;
    _time = 0;
    _playing = true;
    _complete = false;
    _armature.pose(animation.tracks.get(), 0);
}

bool ArmatureAnimation::advance(double seconds) {
    if (!_playing) return false;
    _time += seconds;
    _complete = _current->playCount != AnimationData::FOR_EVER && _time >= _current->duration() * _current->playCount;
    _playing = !_complete;
    const double frames = _current->frames;
    // Wraps while playing: 0.75 seconds at 24 frames a second is frame 18, which in 12 frames is
    // frame 6. On completion the end frame is used instead, as wrapping there would jump back to
    // frame 0.
    _armature.pose(_current->tracks.get(), _complete ? frames : std::fmod(_time * _current->frameRate, frames));
    return _complete;
}

}  // namespace platform
