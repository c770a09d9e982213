/*
 * Subtracts two instants and counts the full days between them, with seconds first brought to
 * milliseconds.
 */
#include "ostrel/utils/UtilsDate.h"

#include <cmath>

#include "platform/core/Convert.h"

namespace ostrel::UtilsDate {

int getDaysBetweenDates(Milliseconds date1, Milliseconds date2, bool absolute) {
    constexpr double DAY = 86'400'000;
    const double difference = static_cast<double>(date2) - static_cast<double>(date1);
    // Half a day backwards gives 0 when `absolute`, else -1, because floor rounds away from zero
    // there.
    return toInt32(std::floor((absolute ? std::abs(difference) : difference) / DAY));
}

int getDaysBetweenTimestamp(int date1, int date2, bool absolute) {
    constexpr Milliseconds SECOND = 1000;
    return getDaysBetweenDates(date1 * SECOND, date2 * SECOND, absolute);
}

}  // namespace ostrel::UtilsDate
