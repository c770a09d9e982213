/// Which kind of runtime and build the application runs in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ostrel/Namespace.h"

namespace ostrel::UtilsSystem {

/// Hands freed memory back to the system.
void gc();

/// The bytes that the program's allocations hold.
std::size_t totalMemory();

/// The program is always an installed application: never a stand-alone player, never served from the web.
constexpr bool isStandalone() {
    return false;
}
constexpr bool isDesktop() {
    return true;
}
constexpr bool isLocal() {
    return true;
}
constexpr bool isHttp() {
    return false;
}

/// Whether this is a build with assertions.
bool isDebugger();

/// One line for each frame.
std::string getCallStack();

/// Whether the build carries what it takes to tell line numbers.
bool isDebugVersion();

/// False unless both are made of three parts, as "1.2.3".
bool isVersionLowerTo(std::string_view version, std::string_view compared);

}  // namespace ostrel::UtilsSystem
