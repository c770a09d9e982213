/*
 * Turns registered text into parsed XML and takes numbers out of XML elements and server values. A
 * data file goes from the loader's registry to the parser, with absence carried as an empty
 * optional until parsing refuses it. The require functions stack: a time is first checked as a
 * number.
 */
#include "vostrane/model/DataFiles.h"

#include <cmath>

#include "ostrel/loader/VlemLoader.h"
#include "platform/core/Convert.h"
#include "platform/core/Error.h"

namespace vostrane {

std::optional<std::string> findRegisteredText(std::string_view name) {
    // The content is tested before its text is fetched, so an unregistered name stays distinct
    // from one registered with empty text.
    if (VlemLoader::getContent(name).isNull()) return std::nullopt;
    return VlemLoader::getText(name);
}

Xml parseDataFile(std::string_view name, const std::optional<std::string>& text) {
    if (!text) throw Error("{}: the data file is missing", name);
    return Xml::parse(*text, name);
}

Xml readDataFile(std::string_view name) {
    return parseDataFile(name, findRegisteredText(name));
}

int childInt(const Xml& element, std::string_view name) {
    return toInt32(childNumber(element, name));
}

double childNumber(const Xml& element, std::string_view name) {
    return toNumber(element.child(name).text());
}

Xml appendNumber(Xml& element, std::string_view name, double number) {
    return element.append(name).setText(toText(number));
}

const Value& requireMap(const Value& value, std::string_view what) {
    if (!value.isMap()) throw Error("{} is not a record", what);
    return value;
}

const Value::List& requireList(const Value& value, std::string_view what) {
    if (!value.isList()) throw Error("{} is not a list", what);
    return value.asList();
}

double requireNumber(const Value& value, std::string_view what) {
    const double number = value.toNumber();
    // Refuses NaN and both infinities, which the range test in requireTime relies on.
    if (!std::isfinite(number)) throw Error("{} is not a number", what);
    return number;
}

ServerTime requireTime(const Value& value, std::string_view what) {
    const double seconds = requireNumber(value, what);
    // The bounds are checked before the conversion: -1 is refused, while 12.7 passes and becomes
    // 12.
    if (seconds < 0 || seconds > std::numeric_limits<ServerTime>::max()) throw Error("{} is not a time", what);
    return toInt32(seconds);
}

}  // namespace vostrane
