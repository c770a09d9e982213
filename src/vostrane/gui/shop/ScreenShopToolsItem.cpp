/*
 * Draws a tool slot as a whole convoy, with the offered model at its end.
 */
#include "vostrane/gui/shop/ScreenShopToolsItem.h"

#include "vostrane/map/LvlDParser.h"
#include "vostrane/map/TownHost.h"
#include "vostrane/model/ToolStep.h"
#include "vostrane/model/Vehicles.h"

namespace vostrane {

bool ScreenShopToolsItem::isOwned() const {
    return vehicles().hasTool(item());
}

bool ScreenShopToolsItem::isNextModel() const {
    return vehicles().canBuyTool(item());
}

void ScreenShopToolsItem::displayItem(Sprite& container) {
    std::vector<Vehicle> convoy = vehicles().getVehicles(stepOfTool(item()));
    // Only the last vehicle takes this slot's upgrade. The check is needed because back() on an
    // empty vector is undefined.
    if (!convoy.empty()) convoy.back().askUpgrade(item().upgrade);
    _curTractor.initMenu(convoy, TownHost::getInstance().LvlD()->getSpMgr(), container);
    // Tinted only once initMenu has set up the convoy.
    if (looksLocked()) _curTractor.applyTint(UNAVAILABLE_TINT);
}

void ScreenShopToolsItem::destroy() {
    _curTractor.destroy();
    ScreenShopVehiclesItem::destroy();
}

}  // namespace vostrane
