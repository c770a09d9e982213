/// Calls back after a number of frames. Held as a member: it stops when its holder ends.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/core/Callback.h"

namespace ostrel {

class FrameCountdown final : public Object {
public:
    /// Starting a running countdown starts it afresh.
    void start(int frames, Callback<> onEnd);
    void stop() {
        dropCallbacks();
        _isRunning = false;
    }
    /// From its start until it ends or is stopped; no longer while its end is being called.
    bool isRunning() const { return _isRunning; }

    /// An end that threw was the work of whoever started the countdown.
    void onOwnWorkFailed() override { tellWorkFailed(_onEnd.owner()); }

private:
    void onFrame();

    int _framesLeft = 0;
    Callback<> _onEnd;
    bool _isRunning = false;
};

}  // namespace ostrel
