/// Reading the data files and documents that the server sends, whose absent elements stand for zero.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"
#include "platform/core/Xml.h"
#include "vostrane/model/ServerTime.h"

namespace vostrane {

/// The text that the loader's registry holds under that name.
std::optional<std::string> findRegisteredText(std::string_view name);

/// Throws an Error that names the file when it is missing or malformed.
Xml parseDataFile(std::string_view name, const std::optional<std::string>& text);
Xml readDataFile(std::string_view name);

/// The text of a child as a number; an integer has its fraction cut.
int childInt(const Xml& element, std::string_view name);
double childNumber(const Xml& element, std::string_view name);

Xml appendNumber(Xml& element, std::string_view name, double number);

/// These throw an Error that names `what` when the value is of another kind. A null number is 0.
const Value& requireMap(const Value& value, std::string_view what);
const Value::List& requireList(const Value& value, std::string_view what);
double requireNumber(const Value& value, std::string_view what);
ServerTime requireTime(const Value& value, std::string_view what);

}  // namespace vostrane
