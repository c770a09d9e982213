/// The slot of a vehicle, which is bought model after model and then owned for good.
#pragma once

#include "vostrane/gui/shop/ScreenShopItem.h"

namespace vostrane {

class Vehicles;

class ScreenShopVehiclesItem : public ScreenShopItem {
public:
    static constexpr std::string_view LABEL_PURCHASED = "_purchased";

    using ScreenShopItem::ScreenShopItem;

    void refresh() override;
    bool isForSale() const override { return ScreenShopItem::isForSale() && !isOwned(); }

protected:
    virtual bool isOwned() const = 0;
    /// Whether the player owns the model just below.
    virtual bool isNextModel() const = 0;

    static const Vehicles& vehicles();

private:
    LabelList getLabelList() const override { return {LABEL_INSTOCK, LABEL_LOCKED, LABEL_PURCHASED}; }

    void initInStock() override;
    void initLocked() override;
    void initPurchased();
    void setValues() override;
    /// What all three states show.
    void describeVehicle();
    void setTicks();
};

}  // namespace vostrane
