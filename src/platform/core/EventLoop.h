/// The single thread's turn-taking: frames, timers, finished input and output, and errors that nobody caught.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Guard.h"
#include "platform/core/Singleton.h"

namespace platform {

/// Sent by the loop for each failure of guarded work. It is logged unless a listener prevents the default.
class UncaughtErrorEvent : public Event {
public:
    static constexpr std::string_view UNCAUGHT_ERROR = "uncaughtError";

    explicit UncaughtErrorEvent(std::string text, bool isException = true, std::string from = {}, Owner work = {})
        : Event(UNCAUGHT_ERROR),
          message(std::move(text)),
          isError(isException),
          source(std::move(from)),
          owner(std::move(work)) {}

    std::string message;

    /// False when the thing thrown was no std::exception; the message is then its type.
    bool isError;

    /// What threw: a listener's class and the event it handled, a module, a task. May be empty.
    std::string source;

    /// Whose work it was, while that lives; told once every watcher has heard.
    Owner owner;

    /// True when the same message came from the same source before. Sent again, so that a watcher of failures sees
    /// every one, but neither logged nor tracked again: a handler that throws on every frame is reported once.
    bool repeated = false;
};

/// Work that goes on outside the program, such as HTTP transfers.
class IoSource : public Object {
public:
    virtual bool isBusy() const = 0;

    /// Waits at most `patience` of real time for progress, then reports what has finished through `EventLoop::post`.
    virtual void poll(Milliseconds patience) = 0;
};

/// Needs no window: the runtime drives it in the game, a test drives it by hand. While it lives, every guard reports to
/// it: each failure, those raised while another is reported included, reaches the watchers of UNCAUGHT_ERROR.
class EventLoop : public EventDispatcher, public Singleton<EventLoop>, private FailureReporter {
public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr int FRAMES_PER_SECOND = 31;

    /// A place in the timetable: the due time, then the order of arrival.
    using TaskId = std::pair<Milliseconds, std::uint64_t>;

    EventLoop();
    ~EventLoop() override;

    void setClock(std::shared_ptr<const Clock> clock);
    const Clock& clock() const { return *_clock; }

    /// Calls `task` in a later turn, as soon as possible.
    TaskId post(Callback<> task) { return postAfter(0, std::move(task)); }
    TaskId postAfter(Milliseconds delay, Callback<> task);
    void cancel(TaskId task);

    /// Polled for as long as it lives.
    void addIoSource(IoSource& source);
    bool isIoBusy() const;

    /// Waits for input and output as `IoSource::poll` does; returns at once when there is none.
    void pollIo(Milliseconds patience);

    /// When, on `clock().now()`, the next task is due.
    std::optional<Milliseconds> nextDueTime() const;

    /// Runs the tasks that are due now. Those that they post wait for the next call.
    void runDueTasks();

    /// Sends ENTER_FRAME.
    void runFrame();
    /// How many ENTER_FRAMEs have reached all their listeners: the same number throughout one frame, input included.
    std::uint64_t framesRun() const { return _framesRun; }

    /// Sends ACTIVATE or DEACTIVATE when the state changes.
    void setActive(bool active);
    bool isActive() const { return _active; }

    /// Asks whoever drives the loop to end the program with this status.
    void exit(int status) { _exitStatus = status; }
    std::optional<int> exitStatus() const { return _exitStatus; }

private:
    void dispatchSafely(Event&& event);
    void report(Failure failure) override;
    void send(Failure failure);
    bool isRepeat(const UncaughtErrorEvent& event);

    /// Message and source of what was reported, bounded so that an error whose text varies cannot grow it for ever.
    std::set<std::pair<std::string, std::string>> _reported;
    /// Failures raised while another was reported, which wait for it to end.
    std::deque<Failure> _waitingFailures;
    bool _reporting = false;

    std::shared_ptr<const Clock> _clock;
    std::map<TaskId, Callback<>> _tasks;
    std::uint64_t _nextTaskNumber = 1;
    std::vector<std::pair<Owner, IoSource*>> _sources;
    std::optional<int> _exitStatus;
    bool _active = true;
    std::uint64_t _framesRun = 0;
};

/// Monotonic milliseconds on the loop's clock.
Milliseconds monotonicTime();

/// Milliseconds since the Unix epoch on the loop's clock.
Milliseconds epochTime();

}  // namespace platform
