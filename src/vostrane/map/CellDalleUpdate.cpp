#include "vostrane/map/CellDalleUpdate.h"

#include "ostrel/assets/AssetsMgr.h"
#include "platform/core/Log.h"
#include "vostrane/map/DalleDecor.h"
#include "vostrane/map/DalleDecorUpdate.h"
#include "vostrane/map/SpriteClass.h"
#include "vostrane/map/SpritesMgr.h"

namespace vostrane {

void CellDalleUpdate::update(bool force) {
    const std::string id = getAssetId();
    if (id.empty() || (!force && id == decorAssetId())) return;
    setDecorId(id, false);
    if (decorAssetId() != id) return;
    if (const auto tile = std::dynamic_pointer_cast<DalleDecorUpdate>(decor())) tile->update(id);
}

void CellDalleUpdate::setDecorId(const std::string& id, bool parsing) {
    if (parsing) return;
    // Checked before the present id goes, so that a tile that the catalogue lacks leaves the cell as it was.
    const SpriteClass* kind = SpriteClass::findOfAsset(spMgr().assets(), id);
    if (!kind || !kind->derivesFrom<DalleDecor>()) {
        log::warning("CellDalleUpdate::setDecorId: {}: no decor tile \"{}\" in {}; the tile stays \"{}\"",
                     stringTraceIJ(ij()), id, spMgr().assets().source(), decorAssetId());
        return;
    }
    clearDecorId();
    CellDalle::setDecorId(id, parsing);
}

}  // namespace vostrane
