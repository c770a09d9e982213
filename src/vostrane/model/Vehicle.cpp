/*
 * Joins a machine's id and upgrade into a catalogue key, such as "tractor_2", at each call, so
 * that description and speed follow a changed upgrade at once.
 */
#include "vostrane/model/Vehicle.h"

#include <fmt/format.h>

#include "vostrane/model/DataFiles.h"

namespace vostrane {

void Vehicle::initialize(const Xml& element) {
    _id = element.name();
    _upgrade = childInt(element, "upgrade");
}

std::string Vehicle::itemId() const {
    return fmt::format("{}_{}", _id, _upgrade);
}

std::optional<ItemDesc> Vehicle::getDescr() const {
    return _catalogues->items.getItemDesc(itemId());
}

double Vehicle::getMalus() const {
    return _catalogues->items.getEffects(itemId()).usableSpeed();
}

}  // namespace vostrane
