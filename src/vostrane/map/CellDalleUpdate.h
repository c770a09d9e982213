/// A cell whose decor is worked out from the game model, not read from the level file.
#pragma once

#include "vostrane/map/CellDalle.h"

namespace vostrane {

class CellDalleUpdate : public CellDalle {
public:
    using CellDalle::CellDalle;

    /// Shows the tile that the model asks for now, if it is another one or `force` is set.
    /// A cell that is clipped out only notes the id.
    virtual void update(bool force = false);

    /// Ignores the level file; otherwise replaces the id.
    void setDecorId(const std::string& id, bool parsing) override;

    /// Empty until the cell is bound to the model.
    virtual std::string getAssetId() const = 0;
};

}  // namespace vostrane
