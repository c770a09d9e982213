/*
 * Files each size under its font, style and filters in nested sorted maps, then writes one level
 * of elements for each level of maps. Font names are made fit for XML on the way in, so the
 * writing uses the keys as they are. Repeated sizes vanish, and the order of registration does not
 * show.
 */
#include "ostrel/tools/FontReport.h"

#include <fmt/core.h>

#include <algorithm>

#include "ostrel/utils/UtilsString.h"
#include "platform/core/Object.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

/// A font may have any name, an element may not: "3D & Co" gives "_3D_Co".
std::string elementNameOf(const std::string& font) {
    const auto mayLead = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    const auto isBarred = [&](char c) { return !mayLead(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.'; };
    std::string name = UtilsString::deleteSpaces(font);
    // Works on bytes: a letter outside ASCII gives several underscores, and fonts that differ only
    // in barred characters may share an entry.
    std::ranges::replace_if(name, isBarred, '_');
    return !name.empty() && mayLead(name.front()) ? name : "_" + name;
}

std::string keyOf(const Filters& filters) {
    std::vector<std::string> names;
    for (const Filter& filter : filters) {
        // Only the kinds of the filters count, in their order, not their settings.
        names.push_back(std::visit([](const auto& kind) { return className(typeid(kind)); }, filter));
    }
    return names.empty() ? "nofilters" : join(names, "_");
}

}  // namespace

void FontReport::registerFont(const TextFormat& format, const Filters& filters, int size) {
    // The "s" leads because an element name may not begin with a digit.
    const std::string style = fmt::format("s{:d}{:d}{:d}", format.bold, format.italic, format.underline);
    _fonts[elementNameOf(format.font)][style][keyOf(filters)].insert(size);
}

void FontReport::generateReportFonts(Xml fonts) const {
    for (const auto& [font, styles] : _fonts) {
        Xml fontElement = fonts.append(font);
        for (const auto& [style, sizesByFilters] : styles) {
            Xml styleElement = fontElement.append(style);
            for (const auto& [filters, sizes] : sizesByFilters) {
                Xml filtersElement = styleElement.append(filters);
                for (const int size : sizes) filtersElement.append("size").setText(std::to_string(size));
            }
        }
    }
}

}  // namespace ostrel
