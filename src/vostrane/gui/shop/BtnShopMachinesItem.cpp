/*
 * Chooses the state of a machine cell and hands the tool to that state's button.
 */
#include "vostrane/gui/shop/BtnShopMachinesItem.h"

#include "vostrane/player/MyProfile.h"

namespace vostrane {

void BtnShopMachinesItemContent::init(const ItemDesc& tool) {
    _pictureName = tool.getSpriteExport();
    redecorate();
}

void BtnShopMachinesItemContent::destroy() {
    _pictoAsset.release();
    DecoratedButton::destroy();
}

void BtnShopMachinesItem::initialize(ItemDesc tool, bool isOwned) {
    // Stored before any switch, because switchLabel passes it on to the button.
    _itemDesc = std::move(tool);
    if (isOwned) return switchLabel(LABEL_PURCHASED);
    const GameMgr& game = MyProfile::getInstance().gameMgr();
    // Both conditions must hold: enough experience with a tool that cannot be bought yet still
    // gives the locked state.
    const bool isOnSale = game.hasEnoughXpToBuyItem(_itemDesc) && game.getGame().getVehicles().canBuyTool(_itemDesc);
    switchLabel(isOnSale ? LABEL_INSTOCK : LABEL_LOCKED);
}

void BtnShopMachinesItem::switchLabel(std::string_view suffix) {
    GUILabelContainer::switchLabel(suffix);
    // A switch made before initialize has no tool yet, so the button is left alone.
    if (label() && !_itemDesc.id.empty()) button()->init(_itemDesc);
}

}  // namespace vostrane
