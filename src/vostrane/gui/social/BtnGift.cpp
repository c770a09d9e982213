/*
 * Shows a gift with its picture and the level it needs, and enables the button once the player has
 * reached that level. initialize keeps the item for decorate to read, while prepareFor works from
 * its argument alone and leaves the gift on show unchanged.
 */
#include "vostrane/gui/social/BtnGift.h"

#include "vostrane/gui/base/Buttons.h"
#include "vostrane/gui/social/GiftView.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

namespace {

bool canGive(const ItemDesc& item) {
    // Despite its name, giftXp is compared with a level: a gift with 5 can be given from level 5
    // on.
    return MyProfile::getInstance().gameMgr().level() >= item.giftXp();
}

}  // namespace

void BtnGift::initialize(ItemDesc item) {
    _item = std::move(item);
    enableIf(*this, canGive(_item));
    redecorate();
}

void BtnGift::prepareFor(const ItemDesc& item) {
    if (!canGive(item)) prepareLabel(LABEL_DISABLE);
    const auto& look = canGive(item) ? label() : preparedLabel();
    // There may be no such look, and then no texts are drawn ahead.
    if (!look) return;
    expectGiftItem(*look, item);
    giveXpText(*look, item, TextUse::Ahead);
}

void BtnGift::decorate(GUIContainer& look) {
    showGiftItem(look, _item, _picture);
    giveXpText(look, _item, TextUse::Show);
}

void BtnGift::giveXpText(GUIContainer& look, const ItemDesc& item, TextUse use) {
    look.giveChildText("mcXP", std::to_string(item.giftXp()), use);
}

void BtnGift::destroy() {
    _picture.release();
    DecoratedButton::destroy();
}

}  // namespace vostrane
