#include "ostrel/gui/FrameSteps.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Guard.h"

namespace ostrel {

FrameSteps::~FrameSteps() {
    stopListening();
}

void FrameSteps::then(platform::Callback<> step) {
    auto& loop = EventLoop::getInstance();
    if (_steps.empty() && !_listening) _frame = loop.framesRun();
    _steps.push_back(std::move(step));
    if (!std::exchange(_listening, true)) loop.addEventListener(EventLoop::ENTER_FRAME, this, &FrameSteps::runNext);
}

void FrameSteps::clear() {
    _steps.clear();
    stopListening();
}

void FrameSteps::runNext() {
    const std::uint64_t frame = EventLoop::getInstance().framesRun();
    if (frame == _frame) return;
    _frame = frame;
    if (_steps.empty()) return stopListening();
    const platform::Callback<> step = std::move(_steps.front());
    _steps.pop_front();
    if (_steps.empty()) stopListening();
    // A step that throws is told to its owner, as the work that queued it would have been, and what is left still runs.
    guard(FAULT_POINT, step.owner(), step);
}

void FrameSteps::stopListening() {
    if (!std::exchange(_listening, false)) return;
    if (auto* loop = findSingleton<EventLoop>())
        loop->removeEventListener(EventLoop::ENTER_FRAME, this, &FrameSteps::runNext);
}

}  // namespace ostrel
