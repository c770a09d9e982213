#include "vostrane/gui/social/GiftMenuPopUp.h"

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/system/VlemTracker.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/meta/GiftsMgr.h"
#include "vostrane/model/ItemsMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void GiftMenuPopUp::initializeContent() {
    tracking();
    MyPopup::initializeContent();
}

void GiftMenuPopUp::tracking() {
    VlemTracker::getInstance().trackPage("Gift");
}

void GiftMenuPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("mcSemence", mcSemence);
    slots.bind("mcEngrais", mcEngrais);
    slots.bind("mcBetterave", mcBetterave);
    slots.bind("mcSugar", mcSugar);
    slots.bind("mcE10", mcE10);
    slots.bind("mcE85", mcE85);
    slots.bind("btnOffer", btnOffer);
}

void GiftMenuPopUp_inter::initialize() {
    MyPopupInteractive::initialize();
    const ItemsMgr& items = ItemsMgr::getInstance();
    const int level = MyProfile::getInstance().gameMgr().level();
    stock(*mcSemence, items.getItemOptimal(ItemsMgr::TYPE_SEMENCE, level));
    stock(*mcEngrais, items.getItemOptimal(ItemsMgr::TYPE_ENGRAIS, level));
    stock(*mcBetterave, items.getItemDesc(ItemsMgr::ITEM_BETTERAVE));
    stock(*mcSugar, items.getItemDesc(ItemsMgr::ITEM_SUCRE));
    stock(*mcE10, items.getItemDesc(ItemsMgr::ITEM_E10));
    stock(*mcE85, items.getItemDesc(ItemsMgr::ITEM_E85));
    btnOffer->addTappedListener({this, &GiftMenuPopUp_inter::offer});
    btnOffer->askDisable();
}

void GiftMenuPopUp_inter::stock(BtnGift& button, const std::optional<ItemDesc>& item) {
    // A catalogue may lack one of the six.
    button.setVisible(item.has_value());
    if (!item) return;
    button.addTappedListener({this, [this, &button] { choose(button); }});
    button.initialize(*item);
}

void GiftMenuPopUp_inter::choose(BtnGift& button) {
    btnOffer->askEnable();
    if (_curSelected) _curSelected->unselect();
    _curSelected = shared(&button);
    button.select();
}

void GiftMenuPopUp_inter::offer() {
    GiftsMgr& gifts = GiftsMgr::getInstance();
    gifts.sendGift(_curSelected->getItemDesc(), {&gifts, onConfirmSent});
}

void GiftMenuPopUp_inter::onConfirmSent() {
    const auto alert = create<AlertNoChoicePopUp>();
    alert->initialize(ExtendedLocale::text("IDS_CONFIRM_SENT_GIFT"));
    PopupHost::getInstance().addPopUp(alert, /*isTop=*/true, /*isModal=*/false);
}

}  // namespace vostrane
