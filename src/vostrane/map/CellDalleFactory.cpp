/*
 * Binds a cell to a shared factory model and takes the tile's id from it. Until then the id is
 * empty, and the `update` it inherits does nothing.
 */
#include "vostrane/map/CellDalleFactory.h"

#include "platform/core/Error.h"
#include "vostrane/model/Factory.h"

namespace vostrane {

void CellDalleFactory::initialize(std::shared_ptr<const Factory> factory) {
    _factory = std::move(factory);
    update();
}

const Factory& CellDalleFactory::getFactoryDatas() const {
    if (!_factory) throw Error("the cell {} is bound to no factory", id());
    return *_factory;
}

std::string CellDalleFactory::getAssetId() const {
    return _factory ? _factory->assetId() : "";
}

}  // namespace vostrane
