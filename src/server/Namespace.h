/// The server is written in the game's vocabulary.
#pragma once

#include "vostrane/Namespace.h"

namespace server {
using namespace vostrane;
}
