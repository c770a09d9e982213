/// Small changes to an input, most of which leave XML or JSON well-formed and so reach the code behind the parser.
#pragma once

#include <string>

#include "platform/core/Random.h"

namespace fuzz {

std::string mutate(std::string input, platform::Random& chance);

/// Where the input is a name line and an XML document, changes the document's values, order or lists, and answers
/// true; otherwise leaves it as it is.
bool changeStructure(std::string& input, platform::Random& chance);

}  // namespace fuzz
