/*
 * Makes each newly built factory asset catch touches, and answers a tap in its hit area by asking
 * the town for a menu over this cell.
 */
#include "vostrane/map/DalleDecorFactory.h"

#include "vostrane/map/CellDalle.h"
#include "vostrane/map/TownHost.h"

namespace vostrane {

void DalleDecorFactory::buildAsset(const std::string& assetId) {
    DalleDecorInteractive::buildAsset(assetId);
    catchTouches();
}

void DalleDecorFactory::askClick(const Touch& touch) {
    if (checkClickOnTarget(touch.position)) TownHost::getInstance().askMenuOver(shared(&cell()));
}

}  // namespace vostrane
