/// The "vehicle_db" skeleton: tractors and harvesters that cross a sub-field, and the tools that tractors tow.
#pragma once

#include "packager/base/Output.h"
#include "packager/world/Drawing.h"

namespace packager {

/// The vehicle "tractor_2" becomes the animation "_2" of the armature "tractor".
std::string armatureOf(const Drawing& vehicle);

/// Writes the skeleton and its atlas for both tiers (see docs/skeletons.md).
void writeVehicleSkeleton(const std::vector<Drawing>& drawings, Output& output);

}  // namespace packager
