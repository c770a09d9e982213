#include "vostrane/gui/shop/ShopModuleMachines.h"

#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

struct Row {
    std::string_view buttonPrefix;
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
    for (std::size_t row = 0; row < NB_ROWS; ++row) slots.bind(ROWS[row].buttonPrefix, grid[row]);
}

void ShopModuleMachines::initialize() {
    if (fillGrid() == 0) return mcSelected->clearTexts();
    selectItem(_selected);
    onTouchEnded(*mcSelected, {this, &ShopModuleMachines::clickBuyItem});
}

std::size_t ShopModuleMachines::fillGrid() {
    const Vehicles& vehicles = MyProfile::getInstance().gameMgr().getGame().getVehicles();
    const std::vector<ItemDesc> tools = ItemsMgr::getInstance().getItemDescsTools();
    const std::size_t count = std::min(tools.size(), NB_ROWS * NB_MODELS);
    for (std::size_t index = 0; index < count; ++index) {
        const auto owned = vehicles.getTools(ROWS[index / NB_MODELS].step);
        if (!owned) return index;
        cellAt(index).initialize(tools[index], static_cast<int>(index % NB_MODELS) <= owned->upgrade());
        onTouchEnded(cellAt(index), {this, [this, index] { selectItem(index); }});
    }
    return count;
}

void ShopModuleMachines::selectItem(std::size_t index) {
    cellAt(std::exchange(_selected, index)).unSelect();
    BtnShopMachinesItem& cell = cellAt(index);
    cell.onClick();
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
