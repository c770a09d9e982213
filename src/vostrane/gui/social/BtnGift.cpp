#include "vostrane/gui/social/BtnGift.h"

#include "vostrane/gui/base/Buttons.h"
#include "vostrane/gui/social/GiftView.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void BtnGift::initialize(ItemDesc item) {
    _item = std::move(item);
    enableIf(*this, MyProfile::getInstance().gameMgr().level() >= _item.giftXp());
    redecorate();
}

void BtnGift::decorate(GUIContainer& look) {
    showGiftItem(look, _item, _picture);
    look.setChildText("mcXP", std::to_string(_item.giftXp()));
}

void BtnGift::destroy() {
    _picture.release();
    DecoratedButton::destroy();
}

}  // namespace vostrane
