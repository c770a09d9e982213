/*
 * Stateless arithmetic in which rounding to decimals scales, rounds and scales back, and range
 * mapping can stop at either end.
 */
#include "ostrel/utils/UtilsMath.h"

#include <cmath>

#include "platform/core/Convert.h"

namespace ostrel::UtilsMath {

double roundNumber(double number, int decimals) {
    const double precision = std::pow(10.0, decimals);
    return roundHalfUp(number * precision) / precision;
}

double distanceVec2D(double x1, double x2, double y1, double y2) {
    return std::hypot(x1 - x2, y1 - y2);
}

double mapValueTo(double number, double min1, double max1, double min2, double max2, bool round, bool constrainMin,
                  bool constrainMax) {
    if (constrainMin && number < min1) return min2;
    if (constrainMax && number > max1) return max2;
    // Mapping 5 from 0..10 to 100..200 gives 0.5 * 100 + 100 = 150. The limits above return min2
    // or max2 unrounded.
    const double mapped = (number - min1) / (max1 - min1) * (max2 - min2) + min2;
    return round ? roundHalfUp(mapped) : mapped;
}

}  // namespace ostrel::UtilsMath
