/// The machines tab of the shop: a grid of tools, a row for each work step, and a large view that sells one.
#pragma once

#include <array>

#include "vostrane/gui/shop/BtnShopMachinesItem.h"
#include "vostrane/gui/shop/ScreenShopToolsItem.h"
#include "vostrane/gui/shop/ShopTab.h"
#include "vostrane/model/ItemsMgr.h"

namespace vostrane {

class ShopModuleMachines final : public ShopTab {
public:
    static constexpr std::size_t NB_ROWS = 6;
    static constexpr std::size_t NB_MODELS = ItemsMgr::SHOP_PLACES;

    using ShopTab::ShopTab;

    /// Fills the grid. The selection stays where it was, or else goes to the first tool.
    void initialize() override;
    void destroy() override;

private:
    void bindSlots(Slots& slots) override;
    bool waitsForAlert() const override { return false; }

    /// Answers how many cells got a tool.
    std::size_t fillGrid();
    BtnShopMachinesItem& cellAt(std::size_t index) const { return *grid[index / NB_MODELS][index % NB_MODELS]; }
    void selectItem(std::size_t index);
    void clickBuyItem();

    Slot<ScreenShopToolsItem> mcSelected;
    std::array<std::array<Slot<BtnShopMachinesItem>, NB_MODELS>, NB_ROWS> grid;
    std::size_t _selected = 0;
};

}  // namespace vostrane
