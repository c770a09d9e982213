/*
 * Lays out the tools with a row for each work step and a column for each model, and sells the one
 * in the large view. Touching a cell moves the selection, kept as one index over the whole grid,
 * and loads that tool into mcSelected; touching mcSelected buys it. A confirmed purchase runs
 * initialize again, which redraws both from the new state of the vehicles.
 */
#include "vostrane/gui/shop/ShopModuleMachines.h"

#include "vostrane/model/Vehicles.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

struct Row {
    std::string_view buttonPrefix;
    // Not the row number: from the fourth row on it is one higher, as step 3 has no row.
    int step;
};

/// Step 3, the growth, takes no tool.
constexpr std::array<Row, ShopModuleMachines::NB_ROWS> ROWS{{
    {"btnLabour", 0},
    {"btnFertilisation", 1},
    {"btnSemis", 2},
    {"btnRecolte", 4},
    {"btnDeterrage", 5},
    {"btnTransport", 6},
}};

}  // namespace

void ShopModuleMachines::bindSlots(Slots& slots) {
    ShopTab::bindSlots(slots);
    slots.bind("mcSelected", mcSelected);
    // One prefix binds a whole row of NB_MODELS cells.
    for (std::size_t row = 0; row < NB_ROWS; ++row) slots.bind(ROWS[row].buttonPrefix, grid[row]);
}

void ShopModuleMachines::initialize() {
    // Without a tool there is nothing to select or buy, so the large view is blanked and not
    // wired.
    if (fillGrid() == 0) return mcSelected->clearTexts();
    selectItem(_selected);
    onTouchEnded(*mcSelected, {this, &ShopModuleMachines::clickBuyItem});
}

std::size_t ShopModuleMachines::fillGrid() {
    const Vehicles& vehicles = MyProfile::getInstance().gameMgr().getGame().getVehicles();
    std::size_t filled = 0;
    for (std::size_t row = 0; row < NB_ROWS; ++row) {
        const auto owned = vehicles.getTools(ROWS[row].step);
        if (!owned) return filled;
        // Each tool in the column of its upgrade, whatever the number of upgrades of the tools before it.
        const std::vector<ItemDesc> tools = ItemsMgr::getInstance().getItemDescsByCategory(
            ItemsMgr::FAMILY_VEHICLES, Vehicles::toolName(ROWS[row].step));
        for (std::size_t model = 0; model < NB_MODELS; ++model) {
            BtnShopMachinesItem& cell = *grid[row][model];
            cell.setVisible(model < tools.size());
            if (model >= tools.size()) continue;
            ItemDesc tool = tools[model];
            tool.type = ItemsMgr::TYPE_TOOLS;
            // The upgrade is the highest model owned, and the ones below count as owned too:
            // upgrade 1 marks models 0 and 1.
            cell.initialize(tool, static_cast<int>(model) <= owned->upgrade());
            // With four models, row 2 and model 1 give index 9, which cellAt splits back into 9 /
            // 4 = 2 and 9 % 4 = 1.
            onTouchEnded(cell, {this, [this, index = row * NB_MODELS + model] { selectItem(index); }});
            ++filled;
        }
    }
    return filled;
}

void ShopModuleMachines::selectItem(std::size_t index) {
    // The old cell is unselected before the new one is clicked, so selecting the same cell again
    // leaves it selected.
    cellAt(std::exchange(_selected, index)).unSelect();
    BtnShopMachinesItem& cell = cellAt(index);
    cell.onClick();
    // The last child is drawn on top, so the neighbours do not cover the selected cell.
    setChildIndex(cell, numChildren() - 1);
    mcSelected->initialize(ShopItem(cell.getItemDesc().id));
}

void ShopModuleMachines::clickBuyItem() {
    if (mcSelected->isForSale()) askValidBuy(mcSelected->getDatas().desc, {this, &ShopModuleMachines::initialize});
}

void ShopModuleMachines::destroy() {
    if (mcSelected) mcSelected->destroy();
    ShopTab::destroy();
}

}  // namespace vostrane
