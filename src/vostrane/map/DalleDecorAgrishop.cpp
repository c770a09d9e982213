#include "vostrane/map/DalleDecorAgrishop.h"

#include "vostrane/game/GameShell.h"

namespace vostrane {

void DalleDecorAgrishop::buildAsset(const std::string& assetId) {
    DalleDecorInteractive::buildAsset(assetId);
    catchTouches();
}

void DalleDecorAgrishop::askClick(const Touch& touch) {
    if (checkClickOnTarget(touch.position)) GameShell::getInstance().openShopScreen();
}

}  // namespace vostrane
