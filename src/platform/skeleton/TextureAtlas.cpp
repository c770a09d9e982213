/*
 * Cuts a texture into named sub-textures as its XML description says, once and in the constructor;
 * lookups afterwards only read the finished map.
 */
#include "platform/skeleton/TextureAtlas.h"

#include "platform/core/Error.h"

namespace platform {

TextureAtlas::TextureAtlas(const Texture& texture, const Xml& description) : _name(description.attribute("name")) {
    for (const Xml& entry : description.requireChildren("SubTexture")) {
        const Rect region{entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height")};
        // Checked before the cut, so no picture reaches beyond the texture.
        if (!texture.holds(region)) {
            throw Error("{}: \"{}\" lies outside its picture of {}x{} pixels", entry.where(), entry.attribute("name"),
                        texture.width(), texture.height());
        }
        const Rect frame{entry.number("pivotX", 0), entry.number("pivotY", 0), 0, 0};
        // Of two entries with the same name, the later one wins.
        _pictures[entry.requireAttribute("name")] = texture.subTexture(region, frame);
    }
}

TexturePtr TextureAtlas::find(std::string_view picture) const {
    // The map's transparent comparison takes the view as it is, without building a string.
    const auto found = _pictures.find(picture);
    return found == _pictures.end() ? nullptr : found->second;
}

}  // namespace platform
