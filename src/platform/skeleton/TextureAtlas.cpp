#include "platform/skeleton/TextureAtlas.h"

namespace platform {

TextureAtlas::TextureAtlas(const Texture& texture, const Xml& description) : _name(description.attribute("name")) {
    for (const Xml& entry : description.children("SubTexture")) {
        const Rect region{entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height")};
        const Rect frame{entry.number("pivotX", 0), entry.number("pivotY", 0), 0, 0};
        _pictures[entry.requireAttribute("name")] = texture.subTexture(region, frame);
    }
}

TexturePtr TextureAtlas::find(std::string_view picture) const {
    const auto found = _pictures.find(picture);
    return found == _pictures.end() ? nullptr : found->second;
}

}  // namespace platform
