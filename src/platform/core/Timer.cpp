#include "platform/core/Timer.h"

#include <algorithm>

#include "platform/core/FaultInjection.h"

namespace platform {

Timer::~Timer() {
    stop();
}

void Timer::startRepeating(Milliseconds interval, Callback<> onTick) {
    start(interval, std::max<Milliseconds>(interval, 1), std::move(onTick));
}

void Timer::startOnce(Milliseconds delay, Callback<> onTick) {
    start(delay, std::nullopt, std::move(onTick));
}

void Timer::stop() {
    auto* loop = findSingleton<EventLoop>();
    if (const auto task = std::exchange(_task, std::nullopt); task && loop) loop->cancel(*task);
}

void Timer::start(Milliseconds delay, std::optional<Milliseconds> interval, Callback<> onTick) {
    stop();
    _onTick = std::move(onTick);
    _interval = interval;
    _count = 0;
    _task = EventLoop::getInstance().postAfter(delay, {Owner(this), [this] { tick(); }});
}

void Timer::tick() {
    const Milliseconds lateness = monotonicTime() - _task->first;
    _task.reset();
    ++_count;
    if (_interval && _onTick) {
        _task =
            EventLoop::getInstance().postAfter(*_interval - lateness % *_interval, {Owner(this), [this] { tick(); }});
    }
    // Last, because the call may end this timer, and a call that throws leaves the next tick set.
    maybeInjectFault("timer");
    _onTick();
}

}  // namespace platform
