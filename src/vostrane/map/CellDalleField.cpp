/*
 * Binds a cell to a sub-field and turns the field's state, or its growth progress, into the id of
 * the tile to show.
 */
#include "vostrane/map/CellDalleField.h"

#include "platform/core/Error.h"
#include "vostrane/map/DalleDecorField.h"
#include "vostrane/map/TileIds.h"
#include "vostrane/model/FieldDatas.h"

namespace vostrane {

void CellDalleField::initialize(std::shared_ptr<const FieldDatas> field) {
    _field = std::move(field);
    update();
}

const FieldDatas& CellDalleField::getFieldDatas() const {
    if (!_field) throw Error("the cell {} is bound to no sub-field", id());
    return *_field;
}

std::string CellDalleField::getAssetId() const {
    if (!_field) return {};
    std::string assetId = _field->assetId();
    if (!tile_id::isGrowing(assetId)) return assetId;
    // Counts the thresholds strictly below the progress: at 0.6 these are 0, 0.15 and 0.5, so the
    // stage is 2. At exactly 0 none is, hence the fallback to stage 0.
    const auto passed = std::ranges::count_if(POUSSE_PROGRESS, [this](double at) { return at < _field->progress(); });
    return fmt::format("dalleDecorField_pousse{}", passed > 0 ? passed - 1 : 0);
}

void CellDalleField::updateTractor() {
    if (const auto tile = std::dynamic_pointer_cast<DalleDecorField>(decor())) tile->updateTractor();
}

}  // namespace vostrane
