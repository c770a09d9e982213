/// The framework is written in the platform's vocabulary.
#pragma once

namespace platform {}

namespace ostrel {
using namespace platform;
}
