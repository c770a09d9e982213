/// A state child that plays once, driven by a tween or by the frames of its first child's clip.
#pragma once

#include "ostrel/gui/GUILabel.h"
#include "platform/core/Clock.h"

namespace platform {
class Clip;
class Tween;
}  // namespace platform

namespace ostrel {

/// Sends TransitionLabelEvent::START, then END once it has destroyed itself.
class TransitionLabel : public GUILabel {
public:
    using GUILabel::GUILabel;

    /// With neither a clip nor a tween the transition ends inside this call.
    void start(std::shared_ptr<Tween> tween = nullptr);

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

private:
    enum class Mode { Skip, PlayFrames, WaitEnd };

    std::shared_ptr<Clip> clip();
    void follow(std::shared_ptr<Tween> tween, Milliseconds frameTime);

    Mode _mode = Mode::Skip;
    Milliseconds _startTime = 0;
    Milliseconds _duration = 0;
    std::shared_ptr<Tween> _tween;
    int _passesLeft = 0;
};

}  // namespace ostrel
