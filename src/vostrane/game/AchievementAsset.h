/// The thumbnails of achievements and of tutorial steps.
#pragma once

#include <string>

#include "platform/display/DisplayObject.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// A name with ".png" is the registry id of a picture, which comes centred on its origin, or as an empty sprite when
/// it could not be loaded. Any other name is a dotted path that ends in the id of a GUI asset.
DisplayObjectPtr getAchievementAsset(const std::string& thumb);

/// The GUI asset that ends the dotted path, whatever the name holds: the picture of a tutorial step is never loaded.
DisplayObjectPtr getGuiThumb(const std::string& thumb);

}  // namespace vostrane
