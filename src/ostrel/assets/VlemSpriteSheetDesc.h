/// One sprite sheet of a group: a standalone texture and its atlas.
#pragma once

#include <string>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/Xml.h"
#include "platform/display/Texture.h"

namespace ostrel {

class VlemSpriteSheetDesc {
public:
    /// `id` is the registry id of the image, such as "Decor_1".
    explicit VlemSpriteSheetDesc(std::string id) : _id(std::move(id)) {}

    const std::string& id() const { return _id; }

    /// None until the sheet is uploaded.
    const TexturePtr& texture() const { return _texture; }
    void setTexture(TexturePtr texture) { _texture = std::move(texture); }
    /// The labels of its frames, which an unload removes.
    const std::vector<std::string>& labels() const { return _labels; }
    void setLabels(std::vector<std::string> labels) { _labels = std::move(labels); }

    /// Answers the atlas, which it does not keep. Throws when the registry lacks the image or its atlas.
    Xml loadSpriteSheet(bool mipmaps);

    /// The labels stay.
    void dispose();

private:
    std::string _id;
    TexturePtr _texture;
    std::vector<std::string> _labels;
};

}  // namespace ostrel
