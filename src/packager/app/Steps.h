/// The independent steps that turn content/ into the game's package and the local server's data.
#pragma once

#include <map>
#include <string>

#include "packager/base/Output.h"

namespace packager {

using Step = void (*)(const Path& content, Output& output);

const std::map<std::string, Step>& steps();

}  // namespace packager
