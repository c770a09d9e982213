#include "ostrel/lang/Xliff.h"

#include <array>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

/// The child at that place, provided that it has that name.
Xml childAt(const Xml& parent, std::size_t place, std::string_view name) {
    const std::vector<Xml> children = parent.children();
    return place < children.size() && children[place].name() == name ? children[place] : Xml();
}

// `PLACES` has words for places 0 and 1, so a deeper place needs another word there; `at` would
// throw.
Xml requireChildAt(const Xml& parent, std::size_t place, std::string_view name) {
    if (Xml child = childAt(parent, place, name)) return child;
    constexpr std::array<std::string_view, 2> PLACES{"first", "second"};
    throw Error("{}: the {} child of <{}> is not <{}>", parent.where(), PLACES.at(place), parent.name(), name);
}

// An absent flag takes the inherited value, which may itself be unset. A flag other than "true",
// such as "1", counts as false.
std::optional<bool> htmlFlag(const Xml& element, std::optional<bool> inherited) {
    const std::string flag = element.attribute("html");
    return flag.empty() ? inherited : flag == "true";
}

// Splitting at the longer sequence comes first, because it contains the shorter one. From a\\nb\nc
// come the pieces a and b\nc; the second gets a real line break, and joining puts a literal \n
// between a and b.
std::string withLineBreaks(std::string_view text) {
    std::vector<std::string> pieces = split(text, "\\\\n");
    for (std::string& piece : pieces) piece = replaceAll(piece, "\\n", "\n");
    return join(pieces, "\\n");
}

}  // namespace

std::vector<TranslationUnit> readXliff(const Xml& root, bool unescapeLineBreaks) {
    if (root.name() != "xliff") throw Error("{}: the root element is <{}>, not <xliff>", root.where(), root.name());
    const Xml body = requireChildAt(requireChildAt(root, 0, "file"), 1, "body");
    const std::optional<bool> defaultFlag = htmlFlag(body, std::nullopt);
    std::vector<TranslationUnit> units;
    for (const Xml& unit : body.children("trans-unit")) {
        const Xml source = childAt(unit, 0, "source");
        if (!source || unit.attribute("resname").empty()) continue;
        const std::string text = source.leadingText();
        // The resname becomes the key for lookups, and the id attribute is kept as the numeric id.
        // The flag of <body> serves units without their own.
        units.push_back({unit.attribute("resname"), unit.attribute("id"),
                         unescapeLineBreaks ? withLineBreaks(text) : text, htmlFlag(unit, defaultFlag)});
    }
    if (units.empty()) throw Error("{}: <body> holds no <trans-unit> with a resname and a <source>", body.where());
    return units;
}

}  // namespace ostrel
