/*
 * Counts down on ENTER_FRAME events; a count of 1 or less ends at the first one.
 */
#include "ostrel/assets/FrameCountdown.h"

#include "platform/core/EventLoop.h"

namespace ostrel {

void FrameCountdown::start(int frames, Callback<> onEnd) {
    stop();
    _framesLeft = frames;
    _onEnd = std::move(onEnd);
    _isRunning = true;
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &FrameCountdown::onFrame);
}

void FrameCountdown::onFrame() {
    if (--_framesLeft > 0) return;
    // Stopped first, or a countdown restarted by the callback would be cancelled.
    stop();
    _onEnd();
}

}  // namespace ostrel
