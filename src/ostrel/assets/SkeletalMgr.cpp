/*
 * Moves a skeleton's description and its numbered atlases from loaded content into the factory.
 */
#include "ostrel/assets/SkeletalMgr.h"

#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/loader/VlemLoader.h"
#include "platform/core/Log.h"

namespace ostrel {

void SkeletalMgr::loadSkeleton(const std::string& id) {
    _factory.addSkeletonData(SkeletonData::parse(VlemLoader::takeXml(id + "_skeleton.xml").setAttribute("name", id)));
    // Stops at the first number with neither image nor description: with 1, 2 and 4 present, 4 is
    // not read.
    for (int number = 1;; ++number) {
        const std::string image = fmt::format("{}_{}", id, number);
        // A description without its image goes on, to the error that names the image.
        if (!VlemLoader::getContent(image) && !VlemLoader::getContent(image + ".xml")) return;
        // The id replaces the file's own name, because `freeSkeleton` removes the atlases by id.
        const Xml description = VlemLoader::takeXml(image + ".xml").setAttribute("name", id);
        _factory.addTextureAtlas(TextureAtlas(*VlemTextureMgr::getInstance().loadConcreteTexture(image), description));
    }
}

void SkeletalMgr::freeSkeleton(const std::string& id) {
    _factory.removeTextureAtlas(id);
    log::debug("free skeleton: {}", id);
}

}  // namespace ostrel
