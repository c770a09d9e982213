/// A native sprite whose children come, move and go by frames, which are numbered from 1.
#pragma once

#include <string_view>

#include "platform/canvas/Sprite.h"
#include "platform/canvas/Timeline.h"

namespace platform::native {

/// While it plays it moves on by one frame with each of the event loop's, on or off the stage, and loops.
class TimelineClip : public Sprite {
public:
    /// Shows frame 1, and plays unless the clip has been stopped.
    void setTimeline(Timeline timeline);

    virtual int currentFrame() const { return _frame; }
    virtual int totalFrames() const { return _timeline.frameCount; }
    bool isPlaying() const { return _playing && _timeline.frameCount > 1; }

    virtual void play();
    virtual void stop();
    /// These stop the clip, and do not pass its ends.
    virtual void nextFrame();
    virtual void prevFrame();

    /// A number outside the timeline means its nearer end; an unknown label is an error.
    virtual void gotoAndStop(int frame);
    virtual void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    virtual void gotoAndPlay(int frame);
    virtual void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }

private:
    int frameOf(std::string_view label) const;
    void setPlaying(bool playing);
    void advance();
    void showFrame(int frame);

    Timeline _timeline;
    /// Which layers the timeline has put on; a child that other code removes stays off until it next enters.
    std::vector<bool> _entered;
    int _frame = 1;
    bool _playing = true;
};

}  // namespace platform::native
