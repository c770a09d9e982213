/// Gathers the fonts, styles, filters and sizes that the GUI's texts use.
#pragma once

#include <map>
#include <set>
#include <string>

#include "ostrel/Namespace.h"
#include "platform/canvas/Filter.h"
#include "platform/canvas/TextFormat.h"
#include "platform/core/Xml.h"

namespace ostrel {

class FontReport {
public:
    void registerFont(const TextFormat& format, const Filters& filters, int size);

    /// Appends `<OpenSans><s100><GlowFilter><size>24</size>...`; the digits stand for bold, italic and underline.
    void generateReportFonts(Xml fonts) const;

private:
    using SizesByFilters = std::map<std::string, std::set<int>>;
    using Styles = std::map<std::string, SizesByFilters>;

    std::map<std::string, Styles> _fonts;
};

}  // namespace ostrel
