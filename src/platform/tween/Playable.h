/// What tweens and timelines share: a delay, a length, a current time and an end.
#pragma once

#include "platform/core/Callback.h"

namespace platform {

/// Plays on the loop's frames from its creation until it completes, is stopped or loses its owner; nobody has to
/// hold it meanwhile. Times are in seconds.
class Playable : public Object {
public:
    virtual double duration() const = 0;

    double delay() const { return _delay; }
    void setDelay(double delay) { _delay = delay; }
    void setOnComplete(Callback<> onComplete) { _onComplete = std::move(onComplete); }

    /// The time since the delay ended.
    double currentTime() const { return _elapsed - _delay; }

    /// Jumps there and shows the result. Reaching the end completes.
    void setCurrentTime(double time);

    void complete() { setCurrentTime(duration()); }

    /// Leaves everything as it is, without completing.
    void stop() { _active = false; }

    bool isActive() const { return _active && _owner.alive(); }
    /// What it plays on; told when a step or the completion throws.
    const Owner& owner() const { return _owner; }

protected:
    explicit Playable(Owner owner) : _owner(std::move(owner)) {}

    void onCreated() override;

    /// `time` lies between 0 and the duration.
    virtual void render(double time) = 0;

private:
    Owner _owner;
    Callback<> _onComplete;
    double _delay = 0;
    double _elapsed = 0;
    bool _active = true;
};

}  // namespace platform
