/// The playhead of an armature: which of its animations runs, how far it is and how fast it goes.
#pragma once

#include <string_view>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

namespace platform {

class Armature;

class ArmatureAnimation {
public:
    ArmatureAnimation(Armature& armature, std::vector<AnimationData> animations);

    /// Takes the animation's first pose at once. Throws for a name that the armature lacks.
    void gotoAndPlay(std::string_view name);

    /// Goes on after `stop`, starts again after completion, and starts the first animation when none has run.
    void play();
    void stop() { _playing = false; }

    bool isPlaying() const { return _playing; }
    bool isComplete() const { return _complete; }

    double timeScale() const { return _timeScale; }
    void setTimeScale(double scale) { _timeScale = scale > 0 ? scale : 0; }

    /// Each armature has its own list, so a play count set here concerns no other.
    const std::vector<AnimationData>& animationDataList() const { return _animations; }
    AnimationData* findAnimationData(std::string_view name);

    /// Null before the first animation.
    const AnimationData* current() const { return _current; }

private:
    friend class Armature;

    void start(const AnimationData& animation);

    /// Answers whether this advance completed the animation.
    bool advance(double seconds);

    Armature& _armature;
    std::vector<AnimationData> _animations;
    const AnimationData* _current = nullptr;
    double _time = 0;
    double _timeScale = 1;
    bool _playing = false;
    bool _complete = false;
};

}  // namespace platform
