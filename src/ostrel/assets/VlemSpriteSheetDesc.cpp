#include "ostrel/assets/VlemSpriteSheetDesc.h"

#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/loader/VlemLoader.h"

namespace ostrel {

Xml VlemSpriteSheetDesc::loadSpriteSheet(bool mipmaps) {
    Xml atlas = VlemLoader::getXml(_id + ".xml");
    _texture = VlemTextureMgr::getInstance().loadConcreteTexture(_id, mipmaps);
    return atlas;
}

void VlemSpriteSheetDesc::dispose() {
    if (const TexturePtr texture = std::exchange(_texture, nullptr)) texture->dispose();
}

}  // namespace ostrel
