/// The frame lists that sprite-sheet atlases describe, by texture label.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/Xml.h"
#include "platform/display/Texture.h"

namespace ostrel {

using FrameList = std::vector<TexturePtr>;
using FrameLists = std::map<std::string, FrameList, std::less<>>;

class FrameLibrary {
public:
    /// Gathers an atlas's frames until `sortFrames`. Of two frames with the same name, the later wins. An atlas with no
    /// <SubTexture>, or one whose place or size is no number or lies outside the sheet, is an Error that names it.
    void parseTextures(const Texture& sheet, const Xml& atlas);

    /// Every label that the atlas mentions, once each, in order.
    static std::vector<std::string> labelsOf(const Xml& atlas);

    /// Turns what was gathered into frame lists, which replace earlier lists of their labels. Frames are in the order
    /// of their names as texts: 10 comes before 9 unless the names are padded.
    void sortFrames();

    /// Removes, whole, each of these labels.
    void cleanTextureMap(const std::vector<std::string>& labels);
    bool remove(std::string_view label);
    void clear() { _texturesMap.clear(); }

    const FrameLists& lists() const { return _texturesMap; }

    /// How many lists were ever stored; removing one does not lower it.
    int numAnim() const { return _numAnim; }

    /// That of the first entry ever read for the label, or (0, 0).
    Point pivot(std::string_view label) const;

private:
    std::map<std::string, std::map<std::string, TexturePtr>> _unsortedTextureMap;
    FrameLists _texturesMap;
    std::map<std::string, Point, std::less<>> _pivotMap;
    int _numAnim = 0;
};

}  // namespace ostrel
