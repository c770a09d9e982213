/// The tile of the farm shop. A tap opens the shop.
#pragma once

#include "vostrane/map/DalleDecorInteractive.h"

namespace vostrane {

class DalleDecorAgrishop : public DalleDecorInteractive {
protected:
    void buildAsset(const std::string& assetId) override;
    void askClick(const Touch& touch) override;
};

}  // namespace vostrane
