/// One machine that a player owns, at its upgrade level.
#pragma once

#include "vostrane/model/Catalogues.h"

namespace vostrane {

class Vehicle {
public:
    explicit Vehicle(SharedCatalogues catalogues) : _catalogues(std::move(catalogues)) {}

    /// An absent element leaves no id and upgrade 0.
    void initialize(const Xml& element);

    /// "tractor", or "veh_step" and the number of its step.
    const std::string& id() const { return _id; }
    int upgrade() const { return _upgrade; }
    void askUpgrade(int level) { _upgrade = level; }

    /// The catalogue item of the current level.
    std::optional<ItemDesc> getDescr() const;

    /// The speed of the current level; 1 when the catalogue gives none.
    double getMalus() const;

    Vehicle clone() const { return *this; }

private:
    std::string itemId() const;

    SharedCatalogues _catalogues;
    std::string _id;
    int _upgrade = 0;
};

}  // namespace vostrane
