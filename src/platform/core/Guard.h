/// The one guard of every bulkhead: a piece of work that runs on its own, whose failure is reported with its source and
/// told to its owner, while the caller goes on.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/FaultInjection.h"
#include "platform/core/Object.h"

namespace platform {

/// What escaped a piece of guarded work.
struct Failure {
    std::string message;
    /// False when the thing thrown was no std::exception; the message is then its type.
    bool isError = true;
    /// What threw: a listener's class and the event it handled, a module, a task. May be empty.
    std::string source;
    /// Whose work it was; told once the failure is reported (see Object::onOwnWorkFailed).
    Owner owner;
};

/// Where guarded work reports what escapes it: the loop, in the game and in every test. Reporting runs listeners, and
/// a failure of theirs comes back here while the first is still being reported.
class FailureReporter {
public:
    FailureReporter() = default;
    FailureReporter(const FailureReporter&) = delete;
    FailureReporter& operator=(const FailureReporter&) = delete;
    virtual ~FailureReporter() = default;

    /// Reports the failure, then tells its owner.
    virtual void report(Failure failure) = 0;
};

/// Where failures go from now on. Without a reporter they are logged, and their owners told.
void reportFailuresTo(FailureReporter* reporter);
FailureReporter* failureReporter();

/// Called from a catch block: reports the exception being handled as a failure of `source`, whose work was `owner`'s.
void reportCurrentException(std::string_view source, const Owner& owner = {});

/// The name of guarded work in a report: a text, or a function that makes it, called only once the work has failed,
/// so that work that returns builds no text.
template <class Source>
concept WorkSource =
    std::convertible_to<const Source&, std::string_view> || std::is_invocable_r_v<std::string, const Source&>;

/// Runs `work` as a bulkhead. A fault is injected first at `faultPoint`, the kind of work (none without one); what
/// escapes is reported from `source` and told to `owner`. False when the work threw.
template <WorkSource Source, class Work>
bool guard(std::optional<std::string_view> faultPoint, const Source& source, const Owner& owner, Work&& work) {
    try {
        if (faultPoint) maybeInjectFault(*faultPoint);
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        if constexpr (std::is_invocable_v<const Source&>) {
            reportCurrentException(source(), owner);
        } else {
            reportCurrentException(source, owner);
        }
        return false;
    }
}

/// Work named by its source, which is also the kind of work where faults are injected.
template <class Work>
bool guard(std::string_view source, const Owner& owner, Work&& work) {
    return guard(source, source, owner, std::forward<Work>(work));
}
template <class Work>
bool guard(std::string_view source, Work&& work) {
    return guard(source, source, Owner(), std::forward<Work>(work));
}
/// Work that needs no name: what escapes it speaks for itself.
template <class Work>
bool guard(Work&& work) {
    return guard(std::string_view(), std::forward<Work>(work));
}

}  // namespace platform
