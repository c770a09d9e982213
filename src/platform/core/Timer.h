/// A timer held as a member: it stops when its holder ends.
#pragma once

#include <optional>

#include "platform/core/EventLoop.h"

namespace platform {

/// Starting a running timer starts it afresh. Ticks missed while the program was busy are not made up for.
class Timer final : public Object {
public:
    Timer() = default;
    ~Timer() override;

    void startRepeating(Milliseconds interval, Callback<> onTick);
    void startOnce(Milliseconds delay, Callback<> onTick);
    void stop();
    bool running() const { return _task.has_value(); }

    /// Ticks since the last start, the one in progress included.
    int currentCount() const { return _count; }

    /// A tick that threw was the work of whoever set the timer.
    void onOwnWorkFailed() override { tellWorkFailed(_onTick.owner()); }

private:
    void start(Milliseconds delay, std::optional<Milliseconds> interval, Callback<> onTick);
    void tick();

    Callback<> _onTick;
    std::optional<Milliseconds> _interval;
    std::optional<EventLoop::TaskId> _task;
    int _count = 0;
};

}  // namespace platform
