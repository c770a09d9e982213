/// The packager's step for content/sounds/.
#pragma once

#include "packager/base/Output.h"

namespace packager {

/// Synthesises every sound of the .score files as sounds/<name>.wav.
void packageSounds(const Path& content, Output& output);

}  // namespace packager
