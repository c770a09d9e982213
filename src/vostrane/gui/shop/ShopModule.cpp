/*
 * Fills a row of slots from the list that a subclass supplies and makes a touch on a filled slot
 * buy its item. showItems sets _itemCount, on which the wiring and refreshSlot rely. Once a
 * purchase is through, onServerBuyOK redraws the slots it concerns.
 */
#include "vostrane/gui/shop/ShopModule.h"

#include "vostrane/model/ItemsMgr.h"

namespace vostrane {

void ShopModule::bindSlots(Slots& slots) {
    ShopTab::bindSlots(slots);
    slots.bind("mcRep", mcRep);
}

void ShopModule::initialize() {
    showItems();
    for (std::size_t slot = 0; slot < _itemCount; ++slot) {
        onTouchEnded(*mcRep[slot], {this, [this, slot] { clickItem(slot); }});
    }
}

void ShopModule::showAhead() {
    showItems();
}

void ShopModule::showItems() {
    const std::vector<ItemDesc> items = getShopList();
    // Six items in four slots give 4, and the last two are not shown; three items give 3, and slot
    // 3 is cleared.
    _itemCount = std::min(items.size(), NB_SLOTS);
    for (std::size_t slot = 0; slot < _itemCount; ++slot) mcRep[slot]->initialize(ShopItem(items[slot].id));
    for (std::size_t slot = _itemCount; slot < NB_SLOTS; ++slot) mcRep[slot]->clearTexts();
}

void ShopModule::clickItem(std::size_t slot) {
    // Asked at the time of the touch, since a purchase can change the answer after the listener
    // was added.
    if (!mcRep[slot]->isForSale()) return;
    askValidBuy(mcRep[slot]->getDatas().desc, {this, [this, slot] { onServerBuyOK(slot); }});
}

void ShopModule::refreshSlot(std::size_t slot) {
    if (slot < _itemCount) mcRep[slot]->refresh();
}

void ShopModule::destroy() {
    for (const auto& slot : mcRep) {
        if (slot) slot->destroy();
    }
    ShopTab::destroy();
}

std::vector<ItemDesc> ShopModuleEngrais::getShopList() const {
    return ItemsMgr::getInstance().getItemDescsByCategory(ItemsMgr::TYPE_ENGRAIS);
}

std::vector<ItemDesc> ShopModuleSemences::getShopList() const {
    return ItemsMgr::getInstance().getItemDescsByCategory(ItemsMgr::TYPE_SEMENCE);
}

std::vector<ItemDesc> ShopModuleTracteur::getShopList() const {
    return ItemsMgr::getInstance().getItemDescsTractor();
}

void ShopModuleTracteur::onServerBuyOK(std::size_t slot) {
    refreshSlot(slot);
    // After the last tractor this index is past the filled slots, and refreshSlot ignores it.
    refreshSlot(slot + 1);
}

}  // namespace vostrane
