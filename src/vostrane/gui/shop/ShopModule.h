/// The tabs of the shop that are a row of four slots: fertilisers, seeds and tractors.
#pragma once

#include <array>

#include "vostrane/gui/shop/ScreenShopItem.h"
#include "vostrane/gui/shop/ShopTab.h"
#include "vostrane/model/ItemsMgr.h"

namespace vostrane {

class ShopModule : public ShopTab {
public:
    static constexpr std::size_t NB_SLOTS = ItemsMgr::SHOP_PLACES;

    using ShopTab::ShopTab;

    void initialize() override;
    void showAhead() override;
    void destroy() override;

protected:
    /// In slot order; what the slots cannot hold is not shown.
    virtual std::vector<ItemDesc> getShopList() const { return {}; }
    virtual std::vector<ItemDesc> getStockList() const { return {}; }

    virtual void onServerBuyOK(std::size_t slot) { refreshSlot(slot); }

    /// Does nothing for a slot without an item.
    void refreshSlot(std::size_t slot);

private:
    void bindSlots(Slots& slots) override;
    bool waitsForAlert() const override { return true; }
    /// Shows the items of the list in their slots and clears the rest.
    void showItems();
    void clickItem(std::size_t slot);

    std::array<Slot<ScreenShopItem>, NB_SLOTS> mcRep;
    std::size_t _itemCount = 0;
};

class ShopModuleEngrais final : public ShopModule {
public:
    using ShopModule::ShopModule;

private:
    std::vector<ItemDesc> getShopList() const override;
};

class ShopModuleSemences final : public ShopModule {
public:
    using ShopModule::ShopModule;

private:
    std::vector<ItemDesc> getShopList() const override;
};

class ShopModuleTracteur final : public ShopModule {
public:
    using ShopModule::ShopModule;

private:
    std::vector<ItemDesc> getShopList() const override;
    /// A tractor opens the way to the next one.
    void onServerBuyOK(std::size_t slot) override;
};

}  // namespace vostrane
