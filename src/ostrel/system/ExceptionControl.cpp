/*
 * Turns uncaught errors into one log line and one fatal report to the tracker. Nothing is heard
 * until init() is called, and the source is held by reference, so it must outlive this object.
 */
#include "ostrel/system/ExceptionControl.h"

#include "ostrel/system/VlemTracker.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace ostrel {

void ExceptionControl::init() {
    _source.addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this, &ExceptionControl::handleGlobalErrors);
}

void ExceptionControl::handleGlobalErrors(UncaughtErrorEvent& event) {
    // Comes before the test for repeats, so that their default handling is suppressed too,
    // although they are neither logged nor reported.
    event.preventDefault();
    if (event.repeated) return;
    log::error("uncaught error: {}{}", event.message, event.source.empty() ? "" : " (in " + event.source + ")");
    // An exception has no number, and seldom a trace: its message then tells where it comes from.
    const bool hasTrace = event.message.find('\n') != std::string::npos;
    const std::string frames = hasTrace ? formatedStackTrace(event.message) : std::string();
    const std::string& origin = frames.find(')') == std::string::npos ? event.message : frames;
    VlemTracker::getInstance().trackError(
        true, event.isError ? "UE::ERROR::0::" + origin : "UE::NONERROR|NONEVENT::thrown by: " + origin);
}

std::string ExceptionControl::formatedStackTrace(std::string_view stackTrace) {
    const std::vector<std::string> pieces = split(stackTrace, "::");
    std::string frames;
    // "a::C/d()\nat e::F/g()\nat h::I/j()" splits into "a", "C/d()\nat e", "F/g()\nat h" and
    // "I/j()". The odd pieces, cut after their last parenthesis, give "C/d()|I/j()|".
    for (std::size_t index = 1; index < pieces.size(); index += 2) {
        const auto end = pieces[index].rfind(')');
        if (end != std::string::npos) frames += pieces[index].substr(0, end + 1);
        frames += '|';
    }
    return frames;
}

}  // namespace ostrel
