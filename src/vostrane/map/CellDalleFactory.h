/// The cell of one of the three factories.
#pragma once

#include "vostrane/map/CellDalleUpdate.h"
#include "vostrane/model/MapViews.h"

namespace vostrane {

class CellDalleFactory final : public CellDalleUpdate, public FactoryCell {
public:
    using CellDalleUpdate::CellDalleUpdate;

    void initialize(std::shared_ptr<const Factory> factory) override;

    /// Throws before `initialize`.
    const Factory& getFactoryDatas() const;

    std::string getAssetId() const override;
    void update(bool force = false) override { CellDalleUpdate::update(force); }
    Point diagonalPosition() const override { return ij2ijDiag(ij()); }

private:
    std::shared_ptr<const Factory> _factory;
};

}  // namespace vostrane
