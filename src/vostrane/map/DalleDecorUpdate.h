/// A decor tile that the game model redraws: it changes its picture and keeps its place among the others.
#pragma once

#include "vostrane/map/DalleDecor.h"

namespace vostrane {

/// The base of the interactive tiles: the sub-fields, the three factories and the farm shop. Its cell, a
/// `CellDalleUpdate`, calls `update` with the asset id that the model asks for.
class DalleDecorUpdate : public DalleDecor {
public:
    void update(const std::string& assetId) {
        freeAsset();
        buildAsset(assetId);
    }
};

}  // namespace vostrane
