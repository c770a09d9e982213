#include "ostrel/text/TextDescription.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/canvas/Pixel.h"
#include "platform/core/Convert.h"

namespace ostrel {

namespace {

/// The keys that a description reads, sorted so that each child is found by halving.
constexpr std::array KEYS = std::to_array<std::string_view>(
    {"align",     "antiAliasType", "bold",    "class",         "color",     "font", "height",    "indent",
     "italic",    "kerning",       "leading", "letterSpacing", "multiline", "name", "sharpness", "size",
     "thickness", "underline",     "width",   "wordwrap",      "x",         "y"});
static_assert(std::ranges::is_sorted(KEYS));

/// The place of a key in KEYS; a name that is not there does not compile.
consteval std::size_t key(std::string_view name) {
    const auto place = std::ranges::find(KEYS, name);
    if (place == KEYS.end()) throw "not a key of a text description";
    return static_cast<std::size_t>(place - KEYS.begin());
}

/// The text of the first child of each key's name, read in one pass over the children.
class Texts {
public:
    explicit Texts(const Xml& datas) {
        for (const Xml& child : datas.children()) {
            const std::string name = child.name();
            const auto place = std::ranges::lower_bound(KEYS, name);
            if (place == KEYS.end() || *place != name) continue;
            auto& slot = _texts[static_cast<std::size_t>(place - KEYS.begin())];
            if (!slot) slot = child.text();
        }
    }

    /// Empty for a key without a child.
    std::string_view operator[](std::size_t key) const { return _texts[key] ? *_texts[key] : std::string_view(); }

private:
    std::array<std::optional<std::string>, KEYS.size()> _texts;
};

}  // namespace

TextDescription::TextDescription(const Xml& datas) {
    const Texts text(datas);
    const auto flag = [&](std::size_t slot) { return text[slot] == "true"; };
    const auto number = [&](std::size_t slot, double fallback = 0) {
        const double value = parseFloat(text[slot]);
        return std::isfinite(value) ? value : fallback;
    };

    name = text[key("name")];
    code = text[key("class")];
    position = {number(key("x")), number(key("y"))};
    width = std::max(0, toInt32(number(key("width"))));
    height = std::max(0, toInt32(number(key("height"))));
    format = {.font = std::string(text[key("font")]),
              .size = std::clamp(number(key("size"), DEFAULT_SIZE), 0.0, MAX_SIZE),
              .color = toUint32(parseInt(text[key("color")], 16)) & pixel::RGB_MASK,
              .bold = flag(key("bold")),
              .italic = flag(key("italic")),
              .underline = flag(key("underline")),
              .align = parseTextAlign(text[key("align")]).value_or(TextAlign::Left),
              .indent = number(key("indent")),
              .leading = number(key("leading")),
              .kerning = flag(key("kerning")),
              .letterSpacing = number(key("letterSpacing"))};
    antiAliasType = text[key("antiAliasType")];
    edges = {number(key("thickness")), number(key("sharpness"))};
    wordWrap = flag(key("wordwrap"));
    multiline = flag(key("multiline"));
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
