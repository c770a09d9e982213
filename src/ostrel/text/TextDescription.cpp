/*
 * Turns the XML children of a text description into typed members and builds native fields from
 * them. One sorted key table serves the XML pass, the setter by name and the switch that converts
 * values, so a value is read the same way from the file and from a later change.
 * SharedTextDescription holds one such result and replaces it whole at each change.
 */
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
// lower_bound needs this order. A key put in the wrong place stops the build here instead of being
// missed at run time.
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
            // Children outside the table are skipped, among them "defText" and "sample", which
            // SharedTextDescription reads itself.
            if (place == KEYS.end() || *place != name) continue;
            auto& slot = _texts[static_cast<std::size_t>(place - KEYS.begin())];
            // The optional tells an empty child from an absent one: after an empty first "font", a
            // second "font" is still ignored.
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
    const Texts texts(datas);
    // Keys without a child are set too, with empty text, so their defaults come from the same
    // conversions as any other value.
    for (std::size_t slot = 0; slot < KEYS.size(); ++slot) set(slot, texts[slot]);
}

void TextDescription::set(std::string_view name, std::string_view value) {
    const auto place = std::ranges::lower_bound(KEYS, name);
    // lower_bound gives the first key not less than the name, so "bolder" lands on "class" and
    // only the comparison turns it away.
    if (place != KEYS.end() && *place == name) set(static_cast<std::size_t>(place - KEYS.begin()), value);
}

void TextDescription::set(std::size_t slot, std::string_view value) {
    // Only the exact text "true" switches a flag on; "1", "True" and an empty text switch it off.
    const auto flag = [&] { return value == "true"; };
    const auto number = [&](double fallback = 0) {
        const double read = parseFloat(value);
        // Infinities take the fallback as well as NaN, so the clamps and integer conversions below
        // get finite numbers.
        return std::isfinite(read) ? read : fallback;
    };
    // The labels are places in KEYS worked out at compile time, so "bold" is 2 now and moves by
    // itself when a key is inserted before it. A new key also needs a case here, or default drops
    // its value.
    switch (slot) {
        case key("align"): format.align = parseTextAlign(value).value_or(TextAlign::Left); break;
        case key("antiAliasType"): antiAliasType = value; break;
        case key("bold"): format.bold = flag(); break;
        case key("class"): code = value; break;
        case key("color"): format.color = toUint32(parseInt(value, 16)) & pixel::RGB_MASK; break;
        case key("font"): format.font = value; break;
        // A negative height is raised to 0, so "-5" gives 0; the width is treated alike.
        case key("height"): height = std::max(0, toInt32(number())); break;
        case key("indent"): format.indent = number(); break;
        case key("italic"): format.italic = flag(); break;
        case key("kerning"): format.kerning = flag(); break;
        case key("leading"): format.leading = number(); break;
        case key("letterSpacing"): format.letterSpacing = number(); break;
        case key("multiline"): multiline = flag(); break;
        case key("name"): name = value; break;
        case key("sharpness"): edges.sharpness = number(); break;
        // An unreadable size gives 24, "-3" gives 0 and "5000" gives 1024.
        case key("size"): format.size = std::clamp(number(DEFAULT_SIZE), 0.0, MAX_SIZE); break;
        case key("thickness"): edges.thickness = number(); break;
        case key("underline"): format.underline = flag(); break;
        case key("width"): width = std::max(0, toInt32(number())); break;
        case key("wordwrap"): wordWrap = flag(); break;
        case key("x"): position.x = number(); break;
        case key("y"): position.y = number(); break;
        default: break;
    }
}

std::shared_ptr<native::TextField> TextDescription::createField(const std::string& text) const {
    auto field = create<native::TextField>();
    field->setName(name);
    field->setFormat(format);
    field->setWidth(width);
    field->setHeight(height);
    // With no type given, the native field keeps the one it was created with.
    if (!antiAliasType.empty()) field->setAntiAliasType(antiAliasType);
    field->setGlyphEdges(edges);
    field->setWordWrap(wordWrap);
    field->setMultiline(multiline);
    field->setText(text);
    return field;
}

SharedTextDescription::SharedTextDescription(const Xml& datas)
    : _current(std::make_shared<const TextDescription>(datas)),
      _defaultText(datas.child("defText").text()),
      _sample(datas.child("sample").text()) {}

void SharedTextDescription::set(std::string_view key, std::string_view value) {
    // The change is made on a copy, which then replaces the current description.
    // OstrelTextField::redraw compares these pointers to tell whether a picture drawn ahead still
    // fits, so setting even an equal value makes such a picture count as outdated.
    auto changed = std::make_shared<TextDescription>(*_current);
    changed->set(key, value);
    _current = std::move(changed);
}

}  // namespace ostrel
