#include "vostrane/map/CellDalleUpdate.h"

#include "vostrane/map/DalleDecor.h"

namespace vostrane {

void CellDalleUpdate::update(bool force) {
    const std::string id = getAssetId();
    if (id.empty() || (!force && id == decorAssetId())) return;
    setDecorId(id, false);
    if (const auto tile = std::dynamic_pointer_cast<DalleDecorUpdate>(decor())) tile->update(id);
}

void CellDalleUpdate::setDecorId(const std::string& id, bool parsing) {
    if (parsing) return;
    clearDecorId();
    CellDalle::setDecorId(id, parsing);
}

}  // namespace vostrane
