/// The named pictures that one image of a skeleton holds.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Xml.h"
#include "platform/display/Texture.h"

namespace platform {

class TextureAtlas {
public:
    /// A description without a <SubTexture>, or with one outside the texture, is an Error that names it.
    TextureAtlas(const Texture& texture, const Xml& description);

    /// The `name` of the description's root: the skeleton that the pictures belong to.
    const std::string& name() const { return _name; }

    /// The picture with its pivot at the origin, or none.
    TexturePtr find(std::string_view picture) const;

private:
    std::string _name;
    std::map<std::string, TexturePtr, std::less<>> _pictures;
};

}  // namespace platform
