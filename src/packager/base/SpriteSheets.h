/// Packs pictures into the numbered sheets of one group, for both texture tiers.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "packager/base/Output.h"
#include "packager/base/Picture.h"

namespace packager {

struct TextureTier {
    std::string_view name;
    double pixelsPerUnit;
};

inline constexpr std::array TEXTURE_TIERS{TextureTier{"MD", PIXELS_PER_UNIT}, TextureTier{"LD", PIXELS_PER_UNIT / 2}};

class SpriteSheets {
public:
    /// How entries are named: "label/0001" for the texture manager, or just "label" for a skeleton's atlas.
    enum class Naming { Frames, Plain };

    explicit SpriteSheets(std::string group, Naming naming = Naming::Frames)
        : _group(std::move(group)), _naming(naming) {}

    /// Adds the next frame of a label: call it once for a still image. The picture, at PIXELS_PER_UNIT, is packed as
    /// it is, so trim it first unless its size matters. Equal pictures share their pixels.
    void add(const std::string& label, Picture picture);

    bool contains(const std::string& label) const { return _frames.contains(label); }

    /// Writes textures/<tier>/<group>/<group>_<n>.png and .xml.
    void write(Output& output) const;

private:
    void writeTier(const TextureTier& tier, Output& output) const;

    std::string _group;
    Naming _naming;
    std::vector<Picture> _pictures;
    std::map<std::string, std::vector<std::size_t>> _frames;
};

}  // namespace packager
