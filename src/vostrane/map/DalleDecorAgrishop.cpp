/*
 * Makes the shop's art catch touches each time an asset is built, and opens the shop when a tap
 * ends inside the hit area.
 */
#include "vostrane/map/DalleDecorAgrishop.h"

#include "vostrane/game/RouteHost.h"

namespace vostrane {

void DalleDecorAgrishop::buildAsset(const std::string& assetId) {
    DalleDecorInteractive::buildAsset(assetId);
    catchTouches();
}

void DalleDecorAgrishop::askClick(const Touch& touch) {
    if (checkClickOnTarget(touch.position)) RouteHost::getInstance().openShopScreen();
}

}  // namespace vostrane
