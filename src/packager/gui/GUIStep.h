/// The packager's step for the interface: content/gui becomes its two descriptions, its sheets and its language file.
#pragma once

#include "packager/base/Output.h"

namespace packager {

void packageGUI(const Path& content, Output& output);

}  // namespace packager
