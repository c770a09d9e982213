/*
 * Builds the display object for a thumbnail name, either from a loaded picture or from a GUI
 * asset.
 */
#include "vostrane/game/AchievementAsset.h"

#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/display/ExternalImage.h"
#include "ostrel/gui/GUIContainer.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Constants.h"

namespace vostrane {

DisplayObjectPtr getAchievementAsset(const std::string& thumb) {
    constexpr double THUMB_SCALE = 0.75;
    if (thumb.find(".png") == std::string::npos) return getGuiThumb(thumb);

    VlemTextureMgr& textures = VlemTextureMgr::getInstance();
    // Tested before loading: with neither a texture nor loaded content under this name, an empty
    // sprite stands in.
    if (!textures.getRuntimeTexture(thumb) && !VlemLoader::getContent(thumb)) return create<Sprite>();
    auto image = create<ExternalImage>(textures.loadConcreteTexture(thumb), thumb);
    image->setPivotX(image->width() / 2);
    image->setPivotY(image->height() / 2);
    // Divided by the game's ratio: at a ratio of 2 the scale is 0.375.
    image->setScale(THUMB_SCALE / Constants::getInstance().GameRatio);
    return image;
}

DisplayObjectPtr getGuiThumb(const std::string& thumb) {
    // "a.b.Icon" gives "Icon". Without a dot, `rfind` returns npos, which wraps to 0 when 1 is
    // added, so the whole name is used.
    return create<GUIContainer>(thumb.substr(thumb.rfind('.') + 1));
}

}  // namespace vostrane
