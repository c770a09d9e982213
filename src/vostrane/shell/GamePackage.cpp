/*
 * Answers by looking each name up at the moment of the question, so the result follows later
 * changes.
 */
#include "vostrane/shell/GamePackage.h"

#include "ostrel/gui/GUIAssetsMgr.h"
#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/session/TutoPopUp.h"

namespace vostrane {

// The result refers to `mapAssets` without owning it, so the catalogue must outlive it.
PackageNames gamePackageNames(const AssetsMgr& mapAssets) {
    return {
        .isTutorialPopUp =
            [](std::string_view name) {
                // Being registered is not enough: any class other than the tutorial popup is
                // refused.
                return name == gameGUIClassName<TutoPopUp>() && GUIClasses::getInstance().has(name);
            },
        .isMapPicture = [&mapAssets](std::string_view id) { return mapAssets.getAssetDescById(id) != nullptr; },
        .isInterfacePicture =
            [](std::string_view id) { return GUIAssetsMgr::getInstance().getAssetDescById(id) != nullptr; },
    };
}

}  // namespace vostrane
