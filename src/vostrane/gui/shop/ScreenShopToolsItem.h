/// The large view of the machines tab: the selected tool behind the player's own tractor.
#pragma once

#include "vostrane/gui/shop/ScreenShopVehiclesItem.h"
#include "vostrane/map/Tractor.h"

namespace vostrane {

class ScreenShopToolsItem final : public ScreenShopVehiclesItem {
public:
    using ScreenShopVehiclesItem::ScreenShopVehiclesItem;

    void destroy() override;

private:
    bool isOwned() const override;
    bool isNextModel() const override;
    void displayItem(Sprite& container) override;

    Tractor _curTractor;
};

}  // namespace vostrane
