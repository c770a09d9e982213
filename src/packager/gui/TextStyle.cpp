/*
 * Holds the look of a text and writes it out in three forms: a suffix for the field's id, the
 * values of the text field, and the filters of the child that shows it. Options are read over the
 * values already present, which is how a style or a single text changes only what it names. Read
 * comes first, as the other methods use its results unchecked.
 */
#include "packager/gui/TextStyle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "packager/gui/GUIDocuments.h"

namespace packager {
namespace {

// `style` is accepted here but not applied by read: the caller has already started from that
// style.
constexpr std::string_view STYLE_OPTIONS[]{"style",   "font", "size",    "colour", "align",        "valign",
                                           "leading", "caps", "outline", "shadow", "outlineColour"};

/// The height of a one-line box, in font sizes: room for the tallest face and its outline.
constexpr double ONE_LINE_HEIGHT = 1.6;

/// A small blur with a great strength makes a hard edge.
constexpr double OUTLINE_STRENGTH = 16;
constexpr double OUTLINE_BLUR = 1.5;
constexpr double DOWNWARDS = 90;

/// Letters inside an outline look thin unless their strokes are widened.
constexpr double OUTLINED_THICKNESS = 200;

// A missing or empty option leaves the value as it was.
void readChoice(const Arguments& arguments, std::string_view option, std::initializer_list<std::string_view> choices,
                std::string& value) {
    const std::string given = arguments.text(option);
    if (given.empty()) return;
    if (std::ranges::find(choices, given) == choices.end()) {
        throw arguments.line.error("{} is one of {}", option, fmt::join(choices, ", "));
    }
    value = given;
}

// Returns the filter so that the caller can add attributes of its own, as the shadow does.
platform::Xml addHalo(platform::Xml filters, std::string_view type, double colour, double blur, double strength) {
    platform::Xml halo = filters.append("filter");
    halo.setAttribute("type", type).setAttribute("color", colourDigits(colour)).setAttribute("alpha", 1);
    halo.setAttribute("blurX", blur).setAttribute("blurY", blur).setAttribute("strength", strength);
    return halo.setAttribute("quality", 2);
}

}  // namespace

void TextStyle::read(const Arguments& arguments, std::initializer_list<std::string_view> others) {
    for (const auto& [name, value] : arguments.line.options) {
        if (std::ranges::count(STYLE_OPTIONS, name) + std::ranges::count(others, name) == 0) {
            throw arguments.line.error("{} has no option \"{}\"", arguments.line.keyword, name);
        }
    }
    // Tested by presence, so an empty `font` replaces an inherited one, whereas an empty `align`
    // does not.
    if (arguments.line.option("font")) font = arguments.text("font");
    size = arguments.number("size").value_or(size);
    colour = arguments.number("colour").value_or(colour);
    leading = arguments.number("leading").value_or(leading);
    // Any number but 0 switches capitals on.
    caps = arguments.number("caps").value_or(caps) != 0;
    outline = arguments.number("outline").value_or(outline);
    shadow = arguments.number("shadow").value_or(shadow);
    outlineColour = arguments.number("outlineColour").value_or(outlineColour);
    readChoice(arguments, "align", {"left", "center", "right"}, align);
    readChoice(arguments, "valign", {"top", "center", "bottom"}, valign);
    // Checked after merging, so that an inherited size is covered as well.
    if (size < SMALLEST_SIZE) throw arguments.line.error("a text is at least {} units high", SMALLEST_SIZE);
}

std::string TextStyle::code(const std::string& key) const {
    // Any value other than top and bottom counts as centred.
    const char vertical = valign == "top" ? 'T' : valign == "bottom" ? 'B' : 'C';
    return fmt::format("${}${:d}$0${}$0$0${}$0$0$0", key, caps, vertical, SMALLEST_SIZE);
}

void TextStyle::describe(const platform::Xml& datas, double width, std::optional<double> height) const {
    // One line of size 30 with an outline of 2 gets 30 * 1.6 + 2 * 2 = 52 units. A given height is
    // used without additions, only rounded up.
    const double boxHeight = std::ceil(height.value_or(size * ONE_LINE_HEIGHT + 2 * outline));
    appendValue(datas, "font", font);
    appendValue(datas, "size", std::round(size));
    appendValue(datas, "color", colourDigits(colour));
    appendValue(datas, "align", align);
    appendValue(datas, "kerning", "true");
    appendValue(datas, "leading", leading);
    if (outline > 0) {
        appendValue(datas, "antiAliasType", "advanced");
        appendValue(datas, "thickness", OUTLINED_THICKNESS);
    }
    // The drawing is cut at the box's left edge, outline included.
    appendValue(datas, "indent", align == "left" && !height ? outline : 0);
    // The fitter centres only multi-line fields vertically, so a single line is one that does not wrap.
    appendValue(datas, "multiline", "true");
    // A given height is also what turns wrapping on.
    appendValue(datas, "wordwrap", height ? "true" : "false");
    appendValue(datas, "width", width);
    appendValue(datas, "height", boxHeight);
    // Puts the child's origin at the edge or middle to which the text is aligned: a width of 300
    // starts at 0, -300 or -150.
    appendValue(datas, "x", align == "left" ? 0 : align == "right" ? -width : -width / 2);
    // The box is centred on the origin vertically, whatever `valign` says.
    appendValue(datas, "y", -boxHeight / 2);
}

void TextStyle::addFilters(platform::Xml childEntry) const {
    // A plain text gets no filters element at all.
    if (outline <= 0 && shadow <= 0) return;
    const platform::Xml filters = childEntry.append("filters");
    // The blur follows the outline's width: an outline of 2 is blurred by 3.
    if (outline > 0) addHalo(filters, "GlowFilter", outlineColour, outline * OUTLINE_BLUR, OUTLINE_STRENGTH);
    if (shadow > 0) {
        // The shadow shares the outline's colour, even when there is no outline, and has no blur,
        // so its edge stays hard.
        platform::Xml below = addHalo(filters, "DropShadowFilter", outlineColour, 0, 2);
        below.setAttribute("distance", shadow).setAttribute("angle", DOWNWARDS);
    }
}

}  // namespace packager
