/*
 * Fills the box's slots with the stock items that the sub-field's step asks for, and turns a tap
 * on one of them into an order. `fill` hides the slots, then runs `fillSlots` once for the items
 * in stock and once for the others, whose buttons end up disabled. The number in an item's id
 * picks its slot, so a number that no item has leaves its slot hidden.
 */
#include "vostrane/gui/menu/MenuSubFieldStateChoice.h"

#include "ostrel/assets/AssetInstance.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void MenuSubFieldChoiceItem::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("mcItemPicto", mcItemPicto);
    slots.bind("btnUse", btnUse);
    slots.bind("mcItemTxt", mcItemTxt);
    slots.bind("stockTxt", stockTxt);
}

void MenuSubFieldChoiceItem::initialize(const StockItem& item, MenuSubFieldStateChoice& box) {
    const ItemDesc& description = item.desc.value();
    mcItemTxt->setText(description.name());
    stockTxt->setText(toText(item.nb) + "X");
    // The listener holds its own copy of the item, since it runs long after `fillSlots` has
    // returned; the box is held by reference.
    btnUse->addTappedListener({&box, [&box, item] { box.choiceItem(item); }});
    btnUse->askEnable();

    // The picture lies on the button, and must not take its touches.
    mcItemPicto->setTouchable(false);
    _picture.show(*mcItemPicto->child("mcTemplate"), description.getSpriteExport());
}

// Has to follow `initialize`, which enables the button and shows the picture that is tinted here.
void MenuSubFieldChoiceItem::disableChoice() {
    btnUse->askDisable();
    if (AssetInstance* picture = _picture.get()) picture->applyTint(UNAVAILABLE_TINT);
}

void MenuSubFieldChoiceItem::destroy() {
    _picture.release();
    GUIContainer::destroy();
}

void MenuSubFieldStateChoice::bindSlots(Slots& slots) {
    MenuSubFieldStateInter::bindSlots(slots);
    slots.bind("choiceItem", choiceItems, 1);
}

void MenuSubFieldStateChoice::fill() {
    MenuSubFieldStateInter::fill();

    // A slot that gets no item would go on showing the last one it had.
    for (const auto& slot : choiceItems) slot->setVisible(false);
    fillSlots(true);
    fillSlots(false);
}

void MenuSubFieldStateChoice::fillSlots(bool inStock) {
    const StockMgr& stock = MyProfile::getInstance().gameMgr().getGame().getStock();
    for (const auto& [category, items] : stock.getAvailableStockItems(field().stockItems(), inStock)) {
        for (const StockItem& item : items) {
            // "semence_2" has its underscore at 7, so the text from 8 on, "2", gives slot 2. An id
            // without an underscore is parsed whole, as npos + 1 wraps round to 0.
            const std::size_t number = toUint32(toNumber(item.id.substr(item.id.find('_') + 1)));
            // The number is unsigned, so this one test keeps `at` below from throwing.
            if (number >= MAX_CHOICES) {
                log::warning("the context menu has no slot for the item \"{}\"", item.id);
                continue;
            }
            MenuSubFieldChoiceItem& slot = *choiceItems.at(number);
            slot.setVisible(true);
            slot.initialize(item, *this);
            if (!inStock) slot.disableChoice();
        }
    }
}

void MenuSubFieldStateChoice::choiceItem(const StockItem& item) {
    const std::string& category = item.desc.value().type;
    // The category decides which field of the order carries the id; the other field stays as it
    // was built.
    FieldChoiceDatas choice;
    if (category == ItemsMgr::TYPE_ENGRAIS) choice.engrais = item.id;
    if (category == ItemsMgr::TYPE_SEMENCE) choice.semence = item.id;
    order(choice);
}

}  // namespace vostrane
