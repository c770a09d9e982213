/// One sprite sheet of a group: a standalone texture and its atlas.
#pragma once

#include <string>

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
    const Xml& xml() const { return _xml; }
    void setXml(Xml xml) { _xml = std::move(xml); }

    /// Throws when the registry lacks the image or its atlas.
    void loadSpriteSheet(bool mipmaps);

    /// The atlas stays.
    void dispose();

private:
    std::string _id;
    TexturePtr _texture;
    Xml _xml;
};

}  // namespace ostrel
