/*
 * Fills a shop slot from its item, in the on-sale or the locked state. Both states share
 * setValues, and subclasses change the steps by overriding them.
 */
#include "vostrane/gui/shop/ScreenShopItem.h"

#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/gui/base/PercentText.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void ScreenShopItem::initialize(ShopItem item) {
    _datas = std::move(item);
    refresh();
}

// Can be called again after the item changes; it needs one, since getDatas throws without it.
void ScreenShopItem::refresh() {
    if (getDatas().isLock()) {
        initLocked();
    } else {
        initInStock();
    }
}

void ScreenShopItem::initInStock() {
    // The switch comes first because setValues writes into the current label, and the picture
    // takes its locked look from the current suffix.
    switchLabel(LABEL_INSTOCK);
    setValues();
    const StockMgr& stock = MyProfile::getInstance().gameMgr().getGame().getStock();
    // Written here and not in setValues, so a locked slot shows no stock count.
    label()->setChildText("txtStock", toText(stock.count(item().id)));
}

void ScreenShopItem::initLocked() {
    switchLabel(LABEL_LOCKED);
    setValues();
}

void ScreenShopItem::setValues() {
    const GUIContainer& card = *label();
    card.setChildText("txtNameItem", item().descript());
    card.setChildText("txtLevelItem", requiredLevelText());
    card.setChildText("txtRendement", percentText(item().effects.product));
    card.setChildText("txtPrice", std::to_string(item().price()));
    displayItem(*card.child("mcItem"));
}

void ScreenShopItem::clearTexts() {
    // Covers the text names of different states; those that the current label lacks are skipped by
    // the null check.
    for (const auto* name : {"txtNameItem", "txtLevelItem", "txtXp", "txtRendement", "txtPrice", "txtStock"}) {
        if (const auto text = label()->findChild<GUITextContainer>(name)) text->setText("");
    }
}

std::string ScreenShopItem::requiredLevelText() const {
    return localise("IDS_XP_NIVEAU_SHOP", item().level());
}

void ScreenShopItem::displayItem(Sprite& container) {
    showPicture(container, item().getSpriteExport());
}

void ScreenShopItem::showPicture(Sprite& container, std::string_view assetName) {
    _curItem.show(container, assetName, looksLocked());
}

void ScreenShopItem::destroy() {
    // Gives the borrowed picture back before the base class tears down the slot.
    _curItem.release();
    GUILabelContainer::destroy();
}

}  // namespace vostrane
