/*
 * Takes a program from its arguments to its exit status. The inner function works within a
 * singleton scope; the outer one turns an exception into a line on standard error and a failure
 * status.
 */
#include "platform/runtime/Application.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>

#include "platform/core/Environment.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/LostDisplay.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

int live(const std::string& name, const std::vector<std::string>& arguments, const std::function<void()>& start,
         const std::function<bool()>& hasFailed) {
    // Declared first, so it ends last: `hasFailed` is still asked within the scope.
    const SingletonScope scope;
    if (const auto answer = readCommandLine(name, arguments, Environment::getInstance())) {
        fmt::print("{}", *answer);
        return EXIT_SUCCESS;
    }
    auto& runtime = Runtime::getInstance();
    runtime.open(WindowMode::OnScreen, name);
    start();
    const int run = runtime.run();
    // A failing status from the loop is kept, and `hasFailed` is then not asked.
    const int status = run == EXIT_SUCCESS && hasFailed() ? EXIT_FAILURE : run;
    // Ending the singletons needs no display, and one that goes away meanwhile takes nothing of the run with it.
    LostDisplay::setEndingStatus(status);
    return status;
}

}  // namespace

int runApplication(const std::string& name, int argc, const char* const* argv, const std::function<void()>& start,
                   const std::function<bool()>& hasFailed) {
    int status = EXIT_FAILURE;
    try {
        // Skips the program's name; an argc of 0 gives an empty list.
        status = live(name, {argv + std::min(argc, 1), argv + argc}, start, hasFailed);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
    }
    // The scope has ended by now, also after an exception.
    SDL_Quit();
    return status;
}

}  // namespace platform
