/// The indexes of the game's custom dimensions and metric in its analytics account.
#pragma once

namespace vostrane::TrackerVars {

/// "male", "female" or "unknown".
inline constexpr int DIMENSION_GENDER_INDEX = 1;

/// "yes" or "no".
inline constexpr int DIMENSION_FAN_INDEX = 2;

/// How many of the player's friends play.
inline constexpr int METRIC_FRIENDS = 1;

}  // namespace vostrane::TrackerVars
