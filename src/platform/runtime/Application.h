/// The whole life of a program with a window; `main` only says what to start.
#pragma once

#include <functional>
#include <string>

namespace platform {

/// Opens the singleton scope, reads the command line, opens the window, calls `start` and runs the loop.
/// Gives the exit status; what fails before the loop runs is reported on standard error.
int runApplication(const std::string& name, int argc, const char* const* argv, const std::function<void()>& start);

}  // namespace platform
