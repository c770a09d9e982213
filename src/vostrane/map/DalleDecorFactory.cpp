#include "vostrane/map/DalleDecorFactory.h"

#include "vostrane/game/GameShell.h"
#include "vostrane/map/CellDalle.h"

namespace vostrane {

void DalleDecorFactory::buildAsset(const std::string& assetId) {
    DalleDecorInteractive::buildAsset(assetId);
    catchTouches();
}

void DalleDecorFactory::askClick(const Touch& touch) {
    if (checkClickOnTarget(touch.position)) GameShell::getInstance().askMenuOver(shared(&cell()));
}

}  // namespace vostrane
