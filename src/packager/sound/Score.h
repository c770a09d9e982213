/// Plays the `sound` entries of a score file (see docs/content.md).
#pragma once

#include <map>

#include "packager/sound/Instrument.h"

namespace packager {

using Orchestra = std::map<std::string, Instrument>;

/// The bytes of a WAV file.
std::string perform(const SourceLine& sound, const Orchestra& orchestra);

}  // namespace packager
