#include "platform/core/EventLoop.h"

#include <cxxabi.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

EventLoop::EventLoop() : _clock(std::make_shared<SystemClock>()) {}
EventLoop::~EventLoop() = default;

void EventLoop::setClock(std::shared_ptr<const Clock> clock) {
    _clock = std::move(clock);
}

EventLoop::TaskId EventLoop::postAfter(Milliseconds delay, Callback<> task) {
    const TaskId id{_clock->now() + std::max<Milliseconds>(delay, 0), _nextTaskNumber++};
    _tasks.emplace(id, std::move(task));
    return id;
}

void EventLoop::cancel(TaskId task) {
    // Taken out first: what the task captured may cancel others as it ends.
    const auto cancelled = _tasks.extract(task);
}

void EventLoop::addIoSource(IoSource& source) {
    std::erase_if(_sources, [](const auto& each) { return !each.first.alive(); });
    _sources.emplace_back(&source, &source);
}

bool EventLoop::isIoBusy() const {
    return std::ranges::any_of(_sources, [](const auto& each) { return each.first.alive() && each.second->isBusy(); });
}

void EventLoop::pollIo(Milliseconds patience) {
    // By index, because a poll may add a source.
    for (std::size_t index = 0; index < _sources.size(); ++index) {
        IoSource* source = _sources[index].second;
        const auto pin = _sources[index].first.pin();
        if (pin && source->isBusy()) guard([&] { source->poll(std::exchange(patience, 0)); });
    }
}

std::optional<Milliseconds> EventLoop::nextDueTime() const {
    if (_tasks.empty()) return std::nullopt;
    return _tasks.begin()->first.first;
}

void EventLoop::runDueTasks() {
    const TaskId firstOfNextTurn{_clock->now(), _nextTaskNumber};
    while (!_tasks.empty() && _tasks.begin()->first < firstOfNextTurn) {
        const auto task = _tasks.extract(_tasks.begin());
        guard([&] { task.mapped()(); });
    }
}

void EventLoop::runFrame() {
    guard([this] { dispatchEvent(Event(ENTER_FRAME)); });
}

void EventLoop::setActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    guard([&] { dispatchEvent(Event(active ? ACTIVATE : DEACTIVATE)); });
}

void EventLoop::guard(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        reportUncaught(UncaughtErrorEvent(error.what()));
    } catch (...) {
        reportUncaught(UncaughtErrorEvent(qualifiedClassName(*abi::__cxa_current_exception_type()), false));
    }
}

void EventLoop::reportUncaught(UncaughtErrorEvent event) {
    try {
        dispatchEvent(event);
    } catch (const std::exception& error) {
        log::error("while reporting an uncaught error: {}", error.what());
    }
    if (!event.isDefaultPrevented()) log::error("uncaught error: {}", event.message);
}

Milliseconds monotonicTime() {
    return EventLoop::getInstance().clock().now();
}

Milliseconds epochTime() {
    return EventLoop::getInstance().clock().epoch();
}

}  // namespace platform
