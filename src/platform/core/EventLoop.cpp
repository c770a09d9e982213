#include "platform/core/EventLoop.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Timer.h"

namespace platform {

EventLoop::EventLoop() : _clock(std::make_shared<SystemClock>()) {
    reportFailuresTo(this);
}

EventLoop::~EventLoop() {
    if (failureReporter() == this) reportFailuresTo(nullptr);
}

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
        if (pin && source->isBusy()) {
            guard(std::string_view(), "input and output", Owner(), [&] { source->poll(std::exchange(patience, 0)); });
        }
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
        const Callback<>& work = task.mapped();
        // A timer takes its fault after it has set its next tick, where its own work would throw.
        const bool isTimer = dynamic_cast<const Timer*>(work.owner().get()) != nullptr;
        const auto source = [&work] {
            const Object* owner = work.owner().get();
            return owner ? "task of " + qualifiedClassName(typeid(*owner)) : std::string("task");
        };
        guard(isTimer ? std::nullopt : std::optional<std::string_view>("task"), source, work.owner(), work);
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
    guard(std::nullopt, event.type(), Owner(), [&] { dispatchEvent(event); });
}

// A failure raised while another is reported, by a watcher or by an owner told of its failure, waits for that report
// to end, and is then reported in its turn. A watcher that throws on whatever it hears would raise one failure for
// each: within one report, what repeats is told to its owner but sent no more, and the report ends after a bound.
void EventLoop::report(Failure failure) {
    _waitingFailures.push_back(std::move(failure));
    if (_reporting) return;
    _reporting = true;
    constexpr std::size_t MOST_IN_ONE_REPORT = 100;
    std::set<std::pair<std::string, std::string>> sent;
    while (!_waitingFailures.empty()) {
        if (sent.size() == MOST_IN_ONE_REPORT) {
            log::error("gave up reporting {} more failures raised while reporting others",
                       std::exchange(_waitingFailures, {}).size());
            break;
        }
        Failure next = std::move(_waitingFailures.front());
        _waitingFailures.pop_front();
        const Owner owner = next.owner;
        if (sent.emplace(next.message, next.source).second) send(std::move(next));
        tellWorkFailed(owner);
    }
    _reporting = false;
}

void EventLoop::send(Failure failure) {
    UncaughtErrorEvent event(std::move(failure.message), failure.isError, std::move(failure.source),
                             std::move(failure.owner));
    event.repeated = isRepeat(event);
    guard(std::nullopt, "report of an uncaught error", Owner(), [&] { dispatchEvent(event); });
    if (event.isDefaultPrevented() || event.repeated) return;
    log::error("uncaught error: {}{}", event.message, event.source.empty() ? "" : " (in " + event.source + ")");
}

bool EventLoop::isRepeat(const UncaughtErrorEvent& event) {
    constexpr std::size_t MOST_REMEMBERED = 1000;
    std::pair key{event.message, event.source};
    if (_reported.contains(key)) return true;
    if (_reported.size() < MOST_REMEMBERED) _reported.insert(std::move(key));
    return false;
}

Milliseconds monotonicTime() {
    return EventLoop::getInstance().clock().now();
}

Milliseconds epochTime() {
    return EventLoop::getInstance().clock().epoch();
}

}  // namespace platform
