/// Whole periods of 24 hours between two instants; not calendar days.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/core/Clock.h"

namespace ostrel::UtilsDate {

/// From `date1` to `date2`, both since the Unix epoch, rounded down.
int getDaysBetweenDates(Milliseconds date1, Milliseconds date2, bool absolute = true);

/// The same for two times in seconds.
int getDaysBetweenTimestamp(int date1, int date2, bool absolute = true);

}  // namespace ostrel::UtilsDate
