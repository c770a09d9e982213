/*
 * Offers six gift buttons, one of which can be selected at a time, and sends the item of the
 * selected one. Building the button states ahead and wiring the buttons later both take their
 * pairs of button and item from the same list, so the two agree as long as the player's level is
 * unchanged. The offer button is disabled at the start, and the first choice that enables it also
 * sets the selection that sending reads.
 */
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

void GiftMenuPopUp::prepareStates(GUIContainer& content) {
    if (auto* inter = dynamic_cast<GiftMenuPopUp_inter*>(&content)) inter->prepareStates();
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
    for (const auto& [button, item] : gifts()) stock(*button, item);
    btnOffer->addTappedListener({this, &GiftMenuPopUp_inter::offer});
    btnOffer->askDisable();
}

void GiftMenuPopUp_inter::prepareStates() {
    for (const auto& [button, item] : gifts()) {
        if (item) button->prepareFor(*item);
    }
    btnOffer->prepareLabel(VlemButton::LABEL_DISABLE);
}

// The first two items depend on the player's level, which is read afresh on each call; the other
// four are fixed. The pointers lead into the slots, so `bindSlots` must have run.
std::vector<std::pair<BtnGift*, std::optional<ItemDesc>>> GiftMenuPopUp_inter::gifts() const {
    const ItemsMgr& items = ItemsMgr::getInstance();
    const int level = MyProfile::getInstance().gameMgr().level();
    return {{&*mcSemence, items.getItemOptimal(ItemsMgr::TYPE_SEMENCE, level)},
            {&*mcEngrais, items.getItemOptimal(ItemsMgr::TYPE_ENGRAIS, level)},
            {&*mcBetterave, items.getItemDesc(ItemsMgr::ITEM_BETTERAVE)},
            {&*mcSugar, items.getItemDesc(ItemsMgr::ITEM_SUCRE)},
            {&*mcE10, items.getItemDesc(ItemsMgr::ITEM_E10)},
            {&*mcE85, items.getItemDesc(ItemsMgr::ITEM_E85)}};
}

// A button without an item is hidden and gets no listener, so it cannot become the selection.
void GiftMenuPopUp_inter::stock(BtnGift& button, const std::optional<ItemDesc>& item) {
    button.setVisible(item.has_value());
    if (!item) return;
    button.addTappedListener({this, [this, &button] { choose(button); }});
    button.initialize(*item);
}

void GiftMenuPopUp_inter::choose(BtnGift& button) {
    btnOffer->askEnable();
    // Unselecting comes before selecting: a second tap on the same button leaves it selected,
    // where the reverse order would end with it unselected.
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
