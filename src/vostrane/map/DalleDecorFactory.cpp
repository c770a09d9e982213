#include "vostrane/map/DalleDecorFactory.h"

#include "vostrane/game/MapHost.h"
#include "vostrane/map/CellDalle.h"

namespace vostrane {

void DalleDecorFactory::buildAsset(const std::string& assetId) {
    DalleDecorInteractive::buildAsset(assetId);
    catchTouches();
}

void DalleDecorFactory::askClick(const Touch& touch) {
    if (checkClickOnTarget(touch.position)) MapHost::getInstance().askMenuOver(shared(&cell()));
}

}  // namespace vostrane
