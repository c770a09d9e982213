/// How a start-up that cannot go on ends.
#pragma once

#include <string>

#include "ostrel/Namespace.h"
#include "platform/core/Clock.h"

namespace ostrel::StartupFailure {

inline constexpr int EXIT_STATUS = 1;
inline constexpr Milliseconds READING_TIME = 10'000;

/// Logs the message and shows it over everything, with nothing from the package. The program ends at a click, or once
/// there has been time to read it.
void report(const std::string& message);

bool wasReported();

}  // namespace ostrel::StartupFailure
