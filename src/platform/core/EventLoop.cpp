#include "platform/core/EventLoop.h"

#include <cxxabi.h>

#include <algorithm>

#include "platform/core/FaultInjection.h"
#include "platform/core/Log.h"
#include "platform/core/Timer.h"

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
        try {
            // A timer takes its fault after it has set its next tick, where its own work would throw.
            if (!dynamic_cast<const Timer*>(task.mapped().owner().get())) maybeInjectFault("task");
            task.mapped()();
        } catch (...) {
            const Object* owner = task.mapped().owner().get();
            reportCurrentException(owner ? "task of " + qualifiedClassName(typeid(*owner)) : "task", owner);
        }
    }
}

void EventLoop::runFrame() {
    // Each listener is guarded by the dispatch itself, so that one that throws stops none of the others.
    dispatchSafely(Event(ENTER_FRAME));
    ++_framesRun;
}

void EventLoop::setActive(bool active) {
    if (std::exchange(_active, active) == active) return;
    dispatchSafely(Event(active ? ACTIVATE : DEACTIVATE));
}

// The dispatch guards each listener; this only keeps the loop turning should the dispatch itself fail. No fault is
// injected here, as none could reach it: it would take the event from every listener at once.
void EventLoop::dispatchSafely(Event&& event) {
    try {
        dispatchEvent(event);
    } catch (...) {
        reportCurrentException(event.type());
    }
}

void EventLoop::reportCurrentException(std::string_view source, const Owner& owner) {
    try {
        throw;
    } catch (const std::exception& error) {
        reportUncaught(UncaughtErrorEvent(error.what(), true, std::string(source)));
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        reportUncaught(
            UncaughtErrorEvent(type ? qualifiedClassName(*type) : "unknown exception", false, std::string(source)));
    }
    tellWorkFailed(owner);
}

bool EventLoop::isRepeat(const UncaughtErrorEvent& event) {
    constexpr std::size_t MOST_REMEMBERED = 1000;
    std::pair key{event.message, event.source};
    if (_reported.contains(key)) return true;
    if (_reported.size() < MOST_REMEMBERED) _reported.insert(std::move(key));
    return false;
}

void EventLoop::reportUncaught(UncaughtErrorEvent event) {
    ++_uncaughtCount;
    const std::string where = event.source.empty() ? std::string() : " (in " + event.source + ")";
    // A watcher of uncaught errors that throws itself must not start the report again, for ever.
    if (_reporting) {
        log::error("while reporting an uncaught error: {}{}", event.message, where);
        return;
    }
    event.repeated = isRepeat(event);
    _reporting = true;
    try {
        dispatchEvent(event);
    } catch (const std::exception& error) {
        log::error("while reporting an uncaught error: {}", error.what());
    }
    _reporting = false;
    if (!event.isDefaultPrevented() && !event.repeated) log::error("uncaught error: {}{}", event.message, where);
}

Milliseconds monotonicTime() {
    return EventLoop::getInstance().clock().now();
}

Milliseconds epochTime() {
    return EventLoop::getInstance().clock().epoch();
}

}  // namespace platform
