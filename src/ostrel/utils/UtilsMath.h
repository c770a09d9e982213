/// Rounding to decimals, distance and range mapping.
#pragma once

#include "ostrel/Namespace.h"

namespace ostrel::UtilsMath {

/// Halves go up.
double roundNumber(double number, int decimals);

/// Both x come first.
double distanceVec2D(double x1, double x2, double y1, double y2);

/// Takes `number` from the first range to the second.
double mapValueTo(double number, double min1, double max1, double min2, double max2, bool round = false,
                  bool constrainMin = true, bool constrainMax = true);

}  // namespace ostrel::UtilsMath
