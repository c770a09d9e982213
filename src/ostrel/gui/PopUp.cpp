#include "ostrel/gui/PopUp.h"

#include <fmt/core.h>

#include <utility>

#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"

namespace ostrel {

template <class Step>
void PopUp::runOrLeave(std::string_view stepName, Step&& step) {
    const auto keepAlive = shared(this);
    const std::string source = fmt::format("{} {}", qualifiedClassName(typeid(*this)), stepName);
    if (!guard(source, std::forward<Step>(step))) hide();
}

void PopUp::launch() {
    runOrLeave("opening", [this] { Module::launch(); });
}

void PopUp::enterContent() {
    runOrLeave("content", [this] { Module::enterContent(); });
}

void PopUp::hide() {
    const auto keepAlive = shared(this);
    dispatchEvent(ModuleEvent(ModuleEvent::CLOSE));
    std::exchange(_onClosed, {})();
}

void PopUp::ready() {
    _shownAt = monotonicTime();
    Module::ready();
}

DisplayObject* PopUp::hitTest(Point point, bool forTouch) {
    DisplayObject* hit = Module::hitTest(point, forTouch);
    const bool isSettling = _shownAt && monotonicTime() - *_shownAt < SETTLING_TIME;
    return hit && forTouch && isSettling ? this : hit;
}

bool PopUp::takesTaps() const {
    return _shownAt && monotonicTime() - *_shownAt >= SETTLING_TIME && touchable() && suffix() == LABEL_INTER;
}

void PopUp::onOwnWorkFailed() {
    if (!_onClosed) return;
    if (!std::exchange(_isLeaving, true))
        log::warning("{} leaves, as work of its own failed", qualifiedClassName(typeid(*this)));
    // Told again while its leave waits, by more of its work or by the task of the leave itself, which then never ran:
    // each time another leave follows, and the ones after the first find the popup gone.
    EventLoop::getInstance().post({this, [this] {
                                       _isLeaving = false;
                                       if (_onClosed) hide();
                                   }});
}

void PopUp::close() {
    runOrLeave("closing", [this] { Module::close(); });
}

}  // namespace ostrel
