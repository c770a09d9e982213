#include "ostrel/text/TextDescription.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Pixel.h"
#include "platform/core/Convert.h"

namespace ostrel {

TextDescription::TextDescription(const Xml& datas) {
    const auto text = [&](std::string_view key) { return datas.child(key).text(); };
    const auto flag = [&](std::string_view key) { return text(key) == "true"; };
    const auto number = [&](std::string_view key, double fallback = 0) {
        const double value = parseFloat(text(key));
        return std::isfinite(value) ? value : fallback;
    };

    name = text("name");
    code = text("class");
    position = {number("x"), number("y")};
    width = std::max(0, toInt32(number("width")));
    height = std::max(0, toInt32(number("height")));
    format = {.font = text("font"),
              .size = std::clamp(number("size", DEFAULT_SIZE), 0.0, MAX_SIZE),
              .color = toUint32(parseInt(text("color"), 16)) & pixel::RGB_MASK,
              .bold = flag("bold"),
              .italic = flag("italic"),
              .underline = flag("underline"),
              .align = parseTextAlign(text("align")).value_or(TextAlign::Left),
              .indent = number("indent"),
              .leading = number("leading"),
              .kerning = flag("kerning"),
              .letterSpacing = number("letterSpacing")};
    antiAliasType = text("antiAliasType");
    edges = {number("thickness"), number("sharpness")};
    wordWrap = flag("wordwrap");
    multiline = flag("multiline");
}

std::shared_ptr<native::TextField> TextDescription::createField(const std::string& text) const {
    auto field = create<native::TextField>();
    field->setName(name);
    field->setFormat(format);
    field->setWidth(width);
    field->setHeight(height);
    if (!antiAliasType.empty()) field->setAntiAliasType(antiAliasType);
    field->setGlyphEdges(edges);
    field->setWordWrap(wordWrap);
    field->setMultiline(multiline);
    field->setText(text);
    return field;
}

}  // namespace ostrel
