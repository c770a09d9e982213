/// Keeps the application running after an error that nothing caught, logs it and reports it to analytics.
#pragma once

#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/core/EventLoop.h"

namespace ostrel {

class ExceptionControl : public EventDispatcher {
public:
    /// `source` sends the notices of uncaught errors.
    explicit ExceptionControl(EventDispatcher& source) : _source(source) {}

    void init();

protected:
    virtual void handleGlobalErrors(UncaughtErrorEvent& event);

    /// Shortens a trace of "package::Class/method()" frames to every other frame: "C/d()|I/j()|".
    static std::string formatedStackTrace(std::string_view stackTrace);

private:
    EventDispatcher& _source;
};

}  // namespace ostrel
