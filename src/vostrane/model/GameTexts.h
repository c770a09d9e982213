/// The localised texts of the model's records.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "vostrane/Namespace.h"

namespace vostrane {

/// Empty for an id that the language lacks.
std::string localise(std::string_view id);

/// The text's tags read `context`: a number, a MissionGoals, a `const FieldDatas*` or a `const MissionDatas*`.
std::string localise(std::string_view id, const std::any& context);

/// "1h 2m 5s ".
std::string durationText(int seconds);

/// Cut after two decimals and followed by `unit`.
std::string quantityText(double quantity, std::string_view unit);

}  // namespace vostrane
