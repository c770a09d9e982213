/// Curves that turn the share of a tween's time into the share of its way. Each takes 0 to 0 and 1 to 1.
#pragma once

namespace platform {

using Easing = double (*)(double);

namespace easing {

double linear(double time);
double quadIn(double time);
double quadOut(double time);
double quadInOut(double time);

/// Overshoots and swings back to rest.
double elasticOut(double time);

}  // namespace easing
}  // namespace platform
