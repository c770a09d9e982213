/// A state child that plays once, driven by a tween or by the frames of its first child's clip.
#pragma once

#include <cstdint>

#include "ostrel/gui/GUILabel.h"
#include "platform/core/Clock.h"

namespace platform {
class Clip;
class Tween;
}  // namespace platform

namespace ostrel {

/// Sends TransitionLabelEvent::START, then END once it has destroyed itself.
///
/// It always ends: a tween that never reports its completion (one whose steps keep failing, say) is given up a
/// moment after the transition's time.
class TransitionLabel : public GUILabel {
public:
    using GUILabel::GUILabel;

    /// With neither a clip nor a tween the transition ends inside this call. At the end `then` runs before the
    /// listeners of END, as a plain call, so that the owner's next step is never lost with one of them.
    void start(std::shared_ptr<Tween> tween = nullptr, Callback<> then = {});
    /// The owner no longer waits for this transition.
    void forgetThen() {
        _then = {};
        stopMeanwhile();
    }
    /// Work for the owner to do ahead while the transition plays: a piece in each frame after the one in which it
    /// started, but not in the one that ends it, until `step` answers that none is left. The frame scheduler's passes
    /// come every second frame; the frames between them take a piece too.
    void doMeanwhile(Callback<bool()> step);
    /// About how many more frames will take a piece of that work, this one included; at least one.
    std::size_t meanwhileFramesLeft() const;

    /// One pass of the frame scheduler.
    void doAction();
    void setModeSkip() { _mode = Mode::Skip; }

    Milliseconds duration() const { return _duration; }
    const std::shared_ptr<Tween>& tween() const { return _tween; }

    /// What the first child shows: a transition has no picture of its own.
    DisplayObjectPtr content() override;
    void destroy() override;

protected:
    void setInitMode() { _mode = Mode::PlayFrames; }
    virtual void playFrames();
    virtual void onTweenComplete();
    void waitEnd();
    virtual void end();
    void stepMeanwhile();

private:
    enum class Mode { Skip, PlayFrames, WaitEnd };

    std::shared_ptr<Clip> clip();
    void stopMeanwhile();
    void follow(std::shared_ptr<Tween> tween, Milliseconds frameTime);

    Mode _mode = Mode::Skip;
    Milliseconds _startTime = 0;
    Milliseconds _duration = 0;
    std::shared_ptr<Tween> _tween;
    Callback<> _then;
    Callback<bool()> _meanwhile;
    int _passesLeft = 0;
    /// `EventLoop::framesRun` when the work last took a piece, or when the transition started.
    std::uint64_t _lastPieceFrame = 0;
};

}  // namespace ostrel
