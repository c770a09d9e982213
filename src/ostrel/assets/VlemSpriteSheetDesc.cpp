#include "ostrel/assets/VlemSpriteSheetDesc.h"

#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/loader/VlemLoader.h"

namespace ostrel {

Xml VlemSpriteSheetDesc::loadSpriteSheet(bool mipmaps) {
    // Its frames are read into the frame lists, and a new upload of the group loads its folder again.
    Xml atlas = VlemLoader::takeXml(_id + ".xml");
    _texture = VlemTextureMgr::getInstance().loadConcreteTexture(_id, mipmaps);
    return atlas;
}

void VlemSpriteSheetDesc::dispose() {
    if (const TexturePtr texture = std::exchange(_texture, nullptr)) texture->dispose();
}

}  // namespace ostrel
