/*
 * Turns elements of the GUI structure into canvas values. Numbers written as child elements go
 * through `readChildNumber`, whose check throws an error naming the place in the source, while
 * halo filters take theirs from attributes. `readFilters` picks a reader for each child by the end
 * of its type name. The functions share no state, and a scale, where one applies, is passed in as
 * `ratio` and multiplied in while reading, so callers must not apply it again.
 */
#include "ostrel/gui/DescriptionValues.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

// Empty text becomes 0 before any parsing; a result that is infinite or not a number is refused.
double readNumber(const std::string& text, const Xml& source) {
    const double number = text.empty() ? 0 : parseFloat(text);
    if (!std::isfinite(number)) throw Error("{}: \"{}\" is not a number", source.where(), text);
    return number;
}

ColorMatrixFilter readColorMatrix(const Xml& element) {
    ColorMatrixFilter filter;
    const std::vector<std::string> coefficients = split(element.attribute("params"), ",");
    // Checked before the copy below, which writes through a bare iterator and would run past the
    // matrix if there were more coefficients than places.
    if (coefficients.size() != filter.matrix.size()) {
        throw Error("{}: a colour matrix has {} coefficients", element.where(), filter.matrix.size());
    }
    std::ranges::transform(coefficients, filter.matrix.begin(),
                           [&](const std::string& text) { return readNumber(text, element); });
    return filter;
}

/// What a glow and a drop shadow have in common.
template <class Halo>
Halo readHalo(const Xml& element, double ratio) {
    constexpr int HEXADECIMAL = 16;
    Halo halo;
    halo.blurX = element.number("blurX", 0) * ratio;
    halo.blurY = element.number("blurY", 0) * ratio;
    halo.strength = element.number("strength", 0) * ratio;
    halo.color = toUint32(parseInt(element.attribute("color"), HEXADECIMAL));
    halo.alpha = element.number("alpha", 0);
    halo.quality = toInt32(element.number("quality", 0));
    halo.inner = element.attribute("inner") == "true";
    halo.knockout = element.attribute("knockout") == "true";
    return halo;
}

DropShadowFilter readDropShadow(const Xml& element, double ratio) {
    auto shadow = readHalo<DropShadowFilter>(element, ratio);
    // An angle or distance that is missing or 0 leaves the filter's own default in place, so
    // neither can be set to 0 from the structure.
    if (const double angle = element.number("angle", 0); angle != 0) shadow.angle = angle;
    if (const double distance = element.number("distance", 0); distance != 0) shadow.distance = distance * ratio;
    return shadow;
}

Filter readFilter(const Xml& element, double ratio) {
    const std::string type = element.attribute("type");
    if (type.ends_with("ColorMatrixFilter")) return readColorMatrix(element);
    if (type.ends_with("GlowFilter")) return readHalo<GlowFilter>(element, ratio);
    if (type.ends_with("DropShadowFilter")) return readDropShadow(element, ratio);
    throw Error("{}: unknown filter type \"{}\"", element.where(), type);
}

}  // namespace

double readChildNumber(const Xml& element, std::string_view name) {
    const Xml child = element.child(name);
    return readNumber(child.text(), child);
}

// Only a null element gives the default matrix. In one that is present, a missing part reads as 0:
// with just a `tx` of 10 and a ratio of 2, the result has a `tx` of 20, but `a` and `d` are 0, not
// 1.
Matrix readMatrix(const Xml& element, double ratio) {
    if (!element) return {};
    const auto number = [&](std::string_view name) { return readChildNumber(element, name); };
    return {number("a"), number("b"), number("c"), number("d"), number("tx") * ratio, number("ty") * ratio};
}

Rect readRectangle(const Xml& element) {
    const auto number = [&](std::string_view name) { return readChildNumber(element, name); };
    return {number("x"), number("y"), number("width"), number("height")};
}

// A multiplier that is left out reads as 0, not 1.
ColorTransform readColorTransform(const Xml& element) {
    const auto number = [&](std::string_view name) { return readChildNumber(element, name); };
    return {number("redMultiplier"), number("greenMultiplier"), number("blueMultiplier"), number("alphaMultiplier"),
            number("redOffset"),     number("greenOffset"),     number("blueOffset"),     number("alphaOffset")};
}

// One child that cannot be read throws away the whole list.
Filters readFilters(const Xml& element, double ratio) {
    Filters filters;
    for (const Xml& child : element.children()) filters.push_back(readFilter(child, ratio));
    return filters;
}

}  // namespace ostrel
