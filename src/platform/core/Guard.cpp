#include "platform/core/Guard.h"

#include <cxxabi.h>

#include <exception>
#include <typeinfo>

#include "platform/core/Log.h"

namespace platform {
namespace {

FailureReporter* reporter = nullptr;

Failure currentFailure(std::string_view source, const Owner& owner) {
    try {
        throw;
    } catch (const std::exception& error) {
        return {error.what(), true, std::string(source), owner};
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return {type ? qualifiedClassName(*type) : "unknown exception", false, std::string(source), owner};
    }
}

}  // namespace

void reportFailuresTo(FailureReporter* newReporter) {
    reporter = newReporter;
}

FailureReporter* failureReporter() {
    return reporter;
}

void reportCurrentException(std::string_view source, const Owner& owner) {
    Failure failure = currentFailure(source, owner);
    if (reporter) return reporter->report(std::move(failure));
    log::error("uncaught error with nobody to report it to: {}{}", failure.message,
               failure.source.empty() ? "" : " (in " + failure.source + ")");
    tellWorkFailed(failure.owner);
}

void tellWorkFailed(const Owner& owner) {
    const auto pin = owner.pin();
    if (!pin) return;
    // Handles hold their owner as const; every object is made by `create` or as a plain mutable one.
    auto* failed = const_cast<Object*>(owner.get());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    // Reported with no owner: one whose failure handler fails is not told of that, again and again.
    const auto source = [failed] { return "failure handler of " + qualifiedClassName(typeid(*failed)); };
    guard(std::nullopt, source, Owner(), [failed] { failed->onOwnWorkFailed(); });
}

}  // namespace platform
