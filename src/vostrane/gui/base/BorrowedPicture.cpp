#include "vostrane/gui/base/BorrowedPicture.h"

#include "ostrel/assets/AssetsMgr.h"
#include "platform/core/Text.h"
#include "vostrane/game/MapHost.h"

namespace vostrane {

AssetInstance& BorrowedPicture::show(Sprite& holder, std::string_view assetName, bool greyed) {
    // Taken first, so that a name that the catalogue lacks leaves the holder as the layout drew it.
    auto instance = MapHost::getInstance().mapAssets().getAssetInstance(split(assetName, ".").back());
    release();
    holder.removeChildren();
    _instance = std::move(instance);
    _instance->setMatrix({});
    if (greyed) _instance->applyTint(UNAVAILABLE_TINT);
    holder.addChild(_instance);
    return *_instance;
}

void BorrowedPicture::release() {
    if (const auto instance = std::exchange(_instance, nullptr)) {
        instance->removeFromParent();
        instance->free();
    }
}

}  // namespace vostrane
