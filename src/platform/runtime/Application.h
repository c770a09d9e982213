/// The whole life of a program with a window; `main` only says what to start.
#pragma once

#include <functional>
#include <string>

namespace platform {

/// Opens the singleton scope, reads the command line, opens the window, calls `start` and runs the loop.
/// Gives the exit status; what fails before the loop runs is reported on standard error. While `hasFailed` holds,
/// closing the window is no success either.
int runApplication(const std::string& name, int argc, const char* const* argv, const std::function<void()>& start,
                   const std::function<bool()>& hasFailed);

}  // namespace platform
