/// The cell of one of the farm's sub-fields.
#pragma once

#include "vostrane/map/CellDalleUpdate.h"
#include "vostrane/model/MapViews.h"

namespace vostrane {

class CellDalleField final : public CellDalleUpdate, public FieldCell {
public:
    /// The progress beyond which each stage of growth shows.
    static constexpr std::array POUSSE_PROGRESS{0.0, 0.15, 0.5, 0.75};

    using CellDalleUpdate::CellDalleUpdate;

    void initialize(std::shared_ptr<const FieldDatas> field) override;

    /// Throws before `initialize`.
    const FieldDatas& getFieldDatas() const;

    std::string getAssetId() const override;
    void update(bool force = false) override { CellDalleUpdate::update(force); }
    void updateTractor() override;
    Point diagonalPosition() const override { return ij2ijDiag(ij()); }

private:
    std::shared_ptr<const FieldDatas> _field;
};

}  // namespace vostrane
