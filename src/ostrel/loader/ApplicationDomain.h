/// The scope that receives the definitions of a loaded symbol library.
#pragma once

#include <memory>

#include "ostrel/Namespace.h"

namespace platform::native {
class Domain;
}

namespace ostrel {

using ApplicationDomain = std::shared_ptr<native::Domain>;

}  // namespace ostrel
