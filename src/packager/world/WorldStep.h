/// The packager's step for content/world/.
#pragma once

#include "packager/base/Output.h"

namespace packager {

/// Writes the "Decor" sheets, the asset catalogue, the templates, the vehicle skeleton, the level, and the pictures
/// that the local server hands out.
void packageWorld(const Path& content, Output& output);

}  // namespace packager
