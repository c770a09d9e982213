/*
 * Draws a sub-field from the model bound to its cell. Building an asset adds a label slot, then a
 * tractor if the id is one of a field being worked, then the waiting overlay; freeing takes these
 * away before the asset itself. Taps and highlights count only while the field is idle.
 */
#include "vostrane/map/DalleDecorField.h"

#include "ostrel/assets/AssetsMgr.h"
#include "platform/core/Error.h"
#include "vostrane/map/CellDalleField.h"
#include "vostrane/map/PlayerGame.h"
#include "vostrane/map/SpritesMgr.h"
#include "vostrane/map/TileIds.h"
#include "vostrane/map/TownHost.h"

namespace vostrane {

const FieldDatas& DalleDecorField::field() const {
    const auto* fieldCell = dynamic_cast<const CellDalleField*>(&cell());
    if (!fieldCell) throw Error("the cell {} shows a sub-field, but is no part of the farm", cell().id());
    return fieldCell->getFieldDatas();
}

bool DalleDecorField::isIdle() const {
    return !field().isWaiting() && !field().inProgress();
}

bool DalleDecorField::isTransport() const {
    return field().step() == StepsMgr::STEP_TRANSPORT;
}

void DalleDecorField::buildAsset(const std::string& assetId) {
    // The base comes first: `buildTractor` looks for its marker in the asset that this call
    // builds.
    DalleDecorInteractive::buildAsset(assetId);
    _labelAsset = create<LabelAsset>(spMgr().assets(), *this, assetId, LABEL_ASSET_IDLE);
    if (tile_id::isBeingWorked(assetId)) buildTractor();
    if (field().isWaiting()) addOverlay(LABEL_ASSET_WAITING);
}

void DalleDecorField::buildTractor() {
    const auto anchor = marker("mcTractor");
    if (!anchor) {
        throw Error("{}: the asset \"{}\" lacks the marker mcTractor", spMgr().assets().source(), asset()->desc().id());
    }
    _tractorContainer = create<StaticSprite>();
    // The container is a child of the tile, not of the marker, so the marker's origin goes through
    // global space into the tile's own.
    _tractorContainer->setPosition(globalToLocal(anchor->localToGlobal({})));
    addChild(_tractorContainer);
    _curTractor.initSubField(playerVehicles().getVehicles(field().step()), spMgr(), *this, isTransport());
}

void DalleDecorField::updateTractor() {
    // Without a container no step is being worked on this tile, so there is no vehicle to refresh.
    if (!_tractorContainer) return;
    _curTractor.initSubField(playerVehicles().getVehicles(field().step()), spMgr(), *this, isTransport());
    if (isTransport()) MyProfile::getInstance().gameMgr().getField().updateTruck();
}

void DalleDecorField::freeAsset() {
    _curTractor.destroy();
    // The member is emptied before the call, so a second `freeAsset` finds nothing left to remove.
    if (const auto container = std::exchange(_tractorContainer, nullptr)) container->removeFromParent();
    if (const auto slot = std::exchange(_labelAsset, nullptr)) slot->destroy();
    DalleDecorInteractive::freeAsset();
}

void DalleDecorField::addOverlay(std::string_view label) {
    if (_labelAsset) _labelAsset->switchAsset(label);
}

void DalleDecorField::setMouseOverEffect(bool on) {
    // Without this test, lifting the finger from a waiting field would switch its label from
    // "_waiting" to "_idle".
    if (isIdle()) DalleDecorInteractive::setMouseOverEffect(on);
}

void DalleDecorField::askClick(const Touch& /*touch*/) {
    if (isIdle()) TownHost::getInstance().askMenuClick(shared(&cell()));
}

}  // namespace vostrane
