/// The files that describe the map's pictures to the game.
#pragma once

#include "packager/world/Drawing.h"
#include "packager/world/Town.h"

namespace packager {

/// The text of assets.xml. A tile's pool holds as many instances as the town has cells with it.
std::string describeAssets(const Catalogue& catalogue, const std::vector<Drawing>& drawings, const Town& town);

/// The text of export_templates.plist: the markers of every drawing that has some.
std::string describeTemplates(const std::vector<Drawing>& drawings);

}  // namespace packager
