/*
 * Registers the classes of the shop and of the coins popup with the GUI builder, one line for each
 * group: popup, tabs, slots, machine buttons, coins.
 */
#include "vostrane/gui/shop/ShopClasses.h"

#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/shop/PopUpReals.h"
#include "vostrane/gui/shop/PopUpRealsPub.h"
#include "vostrane/gui/shop/PopUpShop.h"
#include "vostrane/gui/shop/ScreenShopTracteurItem.h"
#include "vostrane/gui/shop/ShopModule.h"
#include "vostrane/gui/shop/ShopModuleMachines.h"
#include "vostrane/gui/shop/TicketsBuyModule.h"

namespace vostrane {

void registerShopClasses() {
    registerGameGUIClasses<PopUpShop, PopUpShop_inter, ScreenShopStates>();
    registerGameGUIClasses<ShopModuleEngrais, ShopModuleSemences, ShopModuleMachines, ShopModuleTracteur>();
    // ScreenShopVehiclesItem is left out because it is abstract; its subclasses for tools and
    // tractors stand here instead.
    registerGameGUIClasses<ScreenShopItem, ScreenShopToolsItem, ScreenShopTracteurItem>();
    registerGameGUIClasses<BtnShopMachinesItem, BtnShopMachinesItemContent>();
    registerGameGUIClasses<PopUpReals, PopUpReals_inter, PopUpRealsPub, TicketsModuleContainer, TicketsBuyModule>();
}

}  // namespace vostrane
