/// Exceptions thrown on purpose inside guarded work: a listener, a task, a frame module, a stage of the tick.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/core/FaultInjection.h"

namespace support {

/// While it lives, the guarded work of that source throws "<source> failed" each time it runs.
class FailingWork {
public:
    explicit FailingWork(std::string source) {
        _source = std::move(source);
        platform::faultInjector = [](std::string_view where) {
            if (where == _source) throw platform::Error("{} failed", where);
        };
    }
    FailingWork(const FailingWork&) = delete;
    FailingWork& operator=(const FailingWork&) = delete;
    ~FailingWork() { platform::faultInjector = nullptr; }

private:
    static inline std::string _source;
};

/// Makes the next piece of guarded work of that kind throw, once.
class FailingOnce {
public:
    explicit FailingOnce(std::string source) {
        _source = std::move(source);
        platform::faultInjector = [](std::string_view where) {
            if (where != _source) return;
            platform::faultInjector = nullptr;
            throw platform::Error("{} failed", where);
        };
    }
    FailingOnce(const FailingOnce&) = delete;
    FailingOnce& operator=(const FailingOnce&) = delete;
    ~FailingOnce() { platform::faultInjector = nullptr; }

private:
    static inline std::string _source;
};

}  // namespace support
