/// Writes a factor as a percentage.
#pragma once

#include <string>

#include "ostrel/utils/UtilsMath.h"
#include "platform/core/Convert.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// Rounded to at most two decimals: 1.1 gives "110%" and 1.125 "112.5%".
inline std::string percentText(double factor) {
    return toText(UtilsMath::roundNumber(factor * 100, 2)) + "%";
}

}  // namespace vostrane
