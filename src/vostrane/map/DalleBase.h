/// The ground tiles. Their class tells the level builder what stands on a cell.
#pragma once

#include "vostrane/map/Dalle.h"

namespace vostrane {

// Describes the ground tiles, which by default name no matter or decor qualifier and border with
// every neighbour. The plain and field tiles name their matter, while the factory tiles keep the
// empty one and differ by class alone. A cast to the common factory class also matches the tiles
// derived from it.
class DalleBase : public Dalle {
public:
    virtual std::string_view getDecorQualifier() const { return ""; }
    virtual std::string_view getMatter() const { return ""; }
    virtual bool isBorderWith(const CellDalle& /*neighbour*/) const { return true; }
    Layer layer() const override { return Layer::Ground; }

protected:
    std::string_view dalleType() const override { return "Base"; }
};

class DalleBasePlain : public DalleBase {
public:
    std::string_view getMatter() const override { return "Plain"; }
};

class DalleBaseField : public DalleBase {
public:
    std::string_view getMatter() const override { return "Field"; }
};

class DalleBaseFactory : public DalleBase {};
class DalleBaseFactory_sucre : public DalleBaseFactory {};
class DalleBaseFactory_E10 : public DalleBaseFactory {};
class DalleBaseFactory_E85 : public DalleBaseFactory {};

}  // namespace vostrane
