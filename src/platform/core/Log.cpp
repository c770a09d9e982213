/*
 * Formats diagnostics and hands them to the installed sink or, from the threshold up, to standard
 * error. One mutex covers both the choice of sink and the output, so lines of different threads do
 * not mix.
 */
#include "platform/core/Log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform::log {
namespace {

// In the order of Level, whose values serve as indexes here.
constexpr std::array<std::string_view, 4> LEVEL_NAMES{"debug", "info", "warning", "error"};

Level levelFromEnvironment() {
    const char* wanted = std::getenv("VOSTRANE_LOG");
    for (std::size_t index = 0; wanted && index < LEVEL_NAMES.size(); ++index) {
        if (LEVEL_NAMES[index] == wanted) return static_cast<Level>(index);
    }
    // Unset or not an exact, lower-case match.
    return Level::Error;
}

Level threshold = levelFromEnvironment();
Sink currentSink;
/// The development server writes from several threads.
std::mutex sinkInUse;

}  // namespace

void setLevel(Level level) {
    threshold = level;
}

void setSink(Sink sink) {
    const std::scoped_lock lock(sinkInUse);
    currentSink = std::move(sink);
}

void write(Level level, fmt::string_view format, fmt::format_args arguments) {
    const std::scoped_lock lock(sinkInUse);
    if (currentSink) {
        // Runs with the mutex held, so a sink must not log or call setSink. The line is a
        // temporary: a sink that keeps it must copy it.
        currentSink(level, fmt::vformat(format, arguments));
    } else if (level >= threshold) {
        const auto line =
            fmt::format("{}: {}\n", LEVEL_NAMES[static_cast<std::size_t>(level)], fmt::vformat(format, arguments));
        std::fputs(line.c_str(), stderr);
    }
}

}  // namespace platform::log
