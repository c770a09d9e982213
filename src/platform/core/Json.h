/// JSON texts to and from Values.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace platform {

/// Throws an Error that names `source` when the text is not JSON, or lies beyond the bounds of DocumentLimits.h.
Value parseJson(std::string_view text, std::string_view source = "JSON");

/// On one line. Not-a-number and the infinities are written as null.
std::string toJson(const Value& value);

}  // namespace platform
