/// The arithmetic of model files. Colours are numbers too, written #RRGGBB.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Random.h"

namespace packager {

/// Named values. A name that is not here is looked up in the outer scope.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, double, std::less<>> values;
};

/// Throws an Error, without a place, for a mistake or a result that is no reasonable number.
double evaluate(std::string_view expression, const Scope& scope, platform::Random& chance);

}  // namespace packager
