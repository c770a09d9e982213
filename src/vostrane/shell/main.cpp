/*
 * Creates the game's main class inside the platform's application run, whose result becomes the
 * process's exit code.
 */
#include "ostrel/shell/StartupFailure.h"
#include "platform/runtime/Application.h"
#include "vostrane/shell/vostrane_mobile.h"

int main(int argc, char** argv) {
    const auto start = [] { platform::create<vostrane::vostrane_mobile>(); };
    return platform::runApplication("Vostrane", argc, argv, start, ostrel::StartupFailure::wasReported);
}
