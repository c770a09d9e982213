/*
 * Reads the system's clocks and converts between epoch milliseconds and local calendar fields.
 * Elapsed time comes from the steady clock, which a change of the system's date does not disturb;
 * epoch() follows that date.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

constexpr int TM_FIRST_YEAR = 1900;

template <class ChronoClock>
Milliseconds read() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(ChronoClock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : _start(read<std::chrono::steady_clock>()) {}

Milliseconds SystemClock::now() const {
    return read<std::chrono::steady_clock>() - _start;
}

Milliseconds SystemClock::epoch() const {
    return read<std::chrono::system_clock>();
}

LocalTime LocalTime::fromEpoch(Milliseconds epoch) {
    // Rounds down, not towards zero, so -1 ms belongs to second -1, before the epoch.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(epoch)).count();
    std::tm time{};
    // A time that the C library cannot express gives the default, the start of 1970.
    if (!localtime_r(&seconds, &time)) return {};
    return {time.tm_year + TM_FIRST_YEAR, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

Milliseconds LocalTime::toEpoch() const {
    std::tm time{.tm_sec = second,
                 .tm_min = minute,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - TM_FIRST_YEAR,
                 .tm_isdst = -1};
    return std::chrono::milliseconds(std::chrono::seconds(std::mktime(&time))).count();
}

}  // namespace platform
