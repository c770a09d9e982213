/*
 * Resolves a name and a style to a font from two separate maps. find compares the exact name, then
 * takes the smallest style distance, and never turns to the device. deviceFont lets fontconfig
 * choose a file, which loadFont reads into a Font, and keeps the answer under the name and both
 * flags. Fonts are shared, so one that a caller holds outlives its replacement here.
 */
#include "platform/canvas/FontRegistry.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <optional>

#include "platform/canvas/Font.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

std::optional<Path> findDeviceFontFile(const std::string& name, bool bold, bool italic) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    if (!config || !wanted) return std::nullopt;
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch needs both substitutions first: this one applies the configuration's rules, the
    // next fills in what the pattern leaves open.
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    // The string belongs to the match, so it becomes a Path before that pattern is destroyed.
    return reinterpret_cast<const char*>(file);
}

std::shared_ptr<const Font> loadFont(const Path& file) {
    return std::make_shared<Font>(readFile(file), file.string());
}

int styleDistance(const Font& font, bool bold, bool italic) {
    return static_cast<int>(font.bold() != bold) + static_cast<int>(font.italic() != italic);
}

}  // namespace

void FontRegistry::add(std::string_view name, std::shared_ptr<const Font> font) {
    auto& styles = _registered[std::string(name)];
    std::erase_if(styles, [&](const auto& other) { return styleDistance(*other, font->bold(), font->italic()) == 0; });
    // At the front, because find takes the first of equals: with regular and bold italic
    // registered, a wish for bold is 1 away from both and gets the later one.
    styles.insert(styles.begin(), std::move(font));
}

void FontRegistry::addFile(std::string_view name, const Path& file) {
    add(name, loadFont(file));
}

std::shared_ptr<const Font> FontRegistry::find(std::string_view name, bool bold, bool italic) const {
    const auto styles = _registered.find(name);
    if (styles == _registered.end()) return nullptr;
    // No list is empty, since add always inserts, so there is an element to dereference.
    return *std::ranges::min_element(styles->second, {},
                                     [&](const auto& font) { return styleDistance(*font, bold, italic); });
}

std::shared_ptr<const Font> FontRegistry::deviceFont(std::string_view name, bool bold, bool italic) {
    // The entry exists before the search, so a failure stays as null and is not tried again.
    const auto [entry, isNew] = _deviceFonts.try_emplace({std::string(name), bold, italic});
    if (isNew) {
        try {
            if (const auto file = findDeviceFontFile(std::string(name), bold, italic)) entry->second = loadFont(*file);
        } catch (const Error& error) {
            log::error("No device font can stand for \"{}\": {}", name, error.what());
        }
    }
    return entry->second;
}

}  // namespace platform
