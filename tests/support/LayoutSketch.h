/// Builds a layout of the shipped package without any of the game's classes.
#pragma once

#include <string>
#include <vector>

#include "ostrel/gui/GUIContainer.h"

namespace support {

/// From now on every class that the catalogue names is a plain node with states. Each shows the first of
/// `wantedStates` that it has, else its first state; texts show their samples and gauges stand at two thirds.
std::shared_ptr<ostrel::GUIContainer> sketchLayout(const std::string& assetId,
                                                   const std::vector<std::string>& wantedStates = {});

}  // namespace support
