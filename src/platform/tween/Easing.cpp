/*
 * Pure functions of the time share, the quadratic ones all built on `quadIn`.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace platform::easing {

double linear(double time) {
    return time;
}

double quadIn(double time) {
    return time * time;
}

double quadOut(double time) {
    return 1 - quadIn(1 - time);
}

// Two half-size curves joined at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
double quadInOut(double time) {
    return time < 0.5 ? quadIn(2 * time) / 2 : 0.5 + quadOut(2 * time - 1) / 2;
}

double elasticOut(double time) {
    constexpr double PERIOD = 0.3;
    constexpr double DAMPING = 10;
    // The swing hasn't quite died out by then: the formula gives about 1.0005 at 1. Its first peak
    // is near 1.35, at about 0.15.
    if (time >= 1) return 1;
    return 1 - std::exp2(-DAMPING * time) * std::cos(2 * std::numbers::pi * time / PERIOD);
}

}  // namespace platform::easing
