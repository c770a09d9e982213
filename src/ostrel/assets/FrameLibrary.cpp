/*
 * Cuts sprite sheets into frame textures and files them by label, in two steps. `parseTextures`
 * can run for several atlases and adds to a gathering map, which `lists` does not show.
 * `sortFrames` then empties that map into the finished lists. Pivots live in a map of their own,
 * filled while parsing.
 */
#include "ostrel/assets/FrameLibrary.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

/// Over five minutes of one picture: only a mistake asks for more.
constexpr int MAX_QUANTITY = 10'000;

std::string labelOf(const std::string& entryName) {
    const auto slash = entryName.find('/');
    return slash == std::string::npos ? "" : entryName.substr(0, slash);
}

// With no fallback, a missing attribute reads as empty text, which is no number, and so ends in
// the Error.
double readNumber(const Xml& entry, std::string_view name, std::string_view fallback = {}) {
    const double number = parseFloat(entry.attribute(name, fallback));
    if (!std::isfinite(number)) throw Error("{}: \"{}\" has no valid {}", entry.where(), entry.attribute("name"), name);
    return number;
}

}  // namespace

void FrameLibrary::parseTextures(const Texture& sheet, const Xml& atlas) {
    // The root may have any name, but an atlas without a picture is another file.
    for (const Xml& entry : atlas.requireChildren("SubTexture")) {
        const std::string name = entry.attribute("name");
        const std::string label = labelOf(name);
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is
        // kept. "hero/walk/run" has the label "hero" and the frame name "run"; the middle part is
        // dropped.
        const std::string frameName = name.substr(name.rfind('/') + 1);
        const Point pivot{readNumber(entry, "pivotX", "0"), readNumber(entry, "pivotY", "0")};
        const Rect region{readNumber(entry, "x"), readNumber(entry, "y"), readNumber(entry, "width"),
                          readNumber(entry, "height")};
        if (!sheet.holds(region)) {
            throw Error("{}: \"{}\" lies outside its sheet of {}x{} pixels", entry.where(), name, sheet.width(),
                        sheet.height());
        }
        // A quantity of 0 or less adds no frame, but the label's pivot is still recorded.
        const int quantity = toInt32(parseInt(entry.attribute("quantity")));
        if (quantity > MAX_QUANTITY) throw Error("{}: \"{}\" lasts too many frames", entry.where(), name);

        _pivotMap.try_emplace(label, pivot);
        // Each axis is decided alone: a region of 64x32 with the pivot (0, 12) gets the frame (0,
        // 12, 64, 0).
        const Rect frame{pivot.x, pivot.y, pivot.x == 0 ? region.width : 0, pivot.y == 0 ? region.height : 0};
        const TexturePtr picture = sheet.subTexture(region, frame);
        // "run" with quantity 3 fills run_01 to run_03 with one shared picture. A later "run" with
        // quantity 2 replaces the first two and leaves run_03.
        for (int copy = 1; copy <= quantity; ++copy) {
            _unsortedTextureMap[label][fmt::format("{}_{:02}", frameName, copy)] = picture;
        }
    }
}

void FrameLibrary::sortFrames() {
    for (const auto& [label, frames] : std::exchange(_unsortedTextureMap, {})) {
        // A multimap, because "Run_01" and "run_01" become the same key here and both frames must
        // stay. Equal keys keep the order in which they were added.
        std::multimap<std::string, TexturePtr> byLowerCaseKey;
        for (const auto& [key, picture] : frames) byLowerCaseKey.emplace(toLowerCase(key), picture);
        FrameList list;
        for (const auto& [key, picture] : byLowerCaseKey) list.push_back(picture);
        _texturesMap[label] = std::move(list);
        ++_numAnim;
    }
}

std::vector<std::string> FrameLibrary::labelsOf(const Xml& atlas) {
    std::vector<std::string> labels;
    for (const Xml& entry : atlas.children("SubTexture")) labels.push_back(labelOf(entry.attribute("name")));
    // `std::unique` drops only neighbouring duplicates, so the labels must be sorted first.
    std::sort(labels.begin(), labels.end());
    labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
    return labels;
}

void FrameLibrary::cleanTextureMap(const std::vector<std::string>& labels) {
    for (const std::string& label : labels) remove(label);
}

// The label's pivot stays, and so do frames gathered for it but not yet sorted.
bool FrameLibrary::remove(std::string_view label) {
    return _texturesMap.erase(std::string(label)) > 0;
}

Point FrameLibrary::pivot(std::string_view label) const {
    const auto found = _pivotMap.find(label);
    return found == _pivotMap.end() ? Point{} : found->second;
}

}  // namespace ostrel
