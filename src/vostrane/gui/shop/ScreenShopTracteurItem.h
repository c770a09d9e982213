/// A slot of the tractor tab.
#pragma once

#include "vostrane/gui/shop/ScreenShopVehiclesItem.h"

namespace vostrane {

class ScreenShopTracteurItem final : public ScreenShopVehiclesItem {
public:
    using ScreenShopVehiclesItem::ScreenShopVehiclesItem;

private:
    bool isOwned() const override;
    bool isNextModel() const override;
    void displayItem(Sprite& container) override;
};

}  // namespace vostrane
