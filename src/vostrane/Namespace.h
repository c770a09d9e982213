/// The game is written in the vocabulary of the framework and the platform.
#pragma once

#include "ostrel/Namespace.h"

namespace vostrane {
using namespace ostrel;
}
