// Says "open" on standard output once its window is open, and runs until it is closed or stopped. With the launch
// parameter holdEnd=1, its end waits, after the loop and before the window and the GPU context end: it says "ended" and
// goes on once a line comes on standard input.
#include <fmt/core.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/core/Environment.h"
#include "platform/core/Singleton.h"
#include "platform/runtime/Application.h"

namespace {

/// Made after the GPU context, so ended before it.
struct HeldEnd : platform::Singleton<HeldEnd> {
    ~HeldEnd() {
        fmt::print("ended\n");
        std::fflush(stdout);
        std::string line;
        std::getline(std::cin, line);
    }
};

void start() {
    if (platform::Environment::getInstance().launchParameters.contains("holdEnd")) HeldEnd::getInstance();
    fmt::print("open\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    return platform::runApplication("window", argc, argv, start, [] { return false; });
}
