/// Days and months in the machine's time zone, which on loopback is also the player's.
#pragma once

#include "platform/core/Clock.h"
#include "server/Namespace.h"
#include "vostrane/model/ServerTime.h"

namespace server {

inline constexpr Milliseconds SECOND = 1000;

/// The midnight that begins the day of `time`, or a later day.
inline ServerTime midnight(ServerTime time, int daysLater = 0) {
    const LocalTime local = LocalTime::fromEpoch(time * SECOND);
    return saturate(LocalTime{local.year, local.month, local.day + daysLater}.toEpoch() / SECOND);
}

inline ServerTime startOfMonth(ServerTime time) {
    const LocalTime local = LocalTime::fromEpoch(time * SECOND);
    return saturate(LocalTime{local.year, local.month}.toEpoch() / SECOND);
}

}  // namespace server
