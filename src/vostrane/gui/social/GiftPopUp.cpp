/*
 * Shows a gift in two stages: a loading state while the sender is looked up, then a ready state
 * with the sender's picture and first name and the item. The popup hands its stored gift to the
 * content both for drawing the texts ahead and for the real start. The stock's description of the
 * gift type supplies the texts; without one, the bare type serves as the name.
 */
#include "vostrane/gui/social/GiftPopUp.h"

#include "ostrel/viral/FacebookPicture.h"
#include "platform/core/EventLoop.h"
#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/gui/social/GiftView.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/viral/UserLookup.h"

namespace vostrane {

void GiftPopUp::initializeContent() {
    labelAs<GiftPopUp_inter>()->initialize(_gift);
}

void GiftPopUp::prepareStates(GUIContainer& content) {
    if (auto* inter = dynamic_cast<GiftPopUp_inter*>(&content)) inter->prepareStates(_gift);
}

void GiftPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("states", states);
}

void GiftPopUp_inter::initialize(GiftDatas gift) {
    initialize();
    setIsReady(false);
    _gift = std::move(gift);
    states->switchLabel(GiftPopUp_states::LABEL_LOADING);
    // The answer to this lookup reads `_gift` and switches the label, so both are set before it
    // starts.
    lookUpUser(_gift.from, {this, &GiftPopUp_inter::onFBProfileReady});
}

void GiftPopUp_inter::onFBProfileReady(const FacebookUserPtr& sender) {
    setIsReady(true);
    states->switchLabel(GiftPopUp_states::LABEL_READY);
    // `button` searches the label that is showing, so this has to follow the switch to the ready
    // state.
    initButtons();

    GUIContainer& page = *states->label();
    page.child<FacebookPicture>("mcPicture")->initialize(sender->pic_square);
    page.setChildText("txtPseudo", sender->first_name);
    showItem(page);
    SoundMgrVostrane::play(SoundMgrVostrane::SND_GAIN_GIFT);
}

void GiftPopUp_inter::initButtons() {
    button("btnClose").addTappedListener({this, &GiftPopUp_inter::onClickClose});
}

void GiftPopUp_inter::prepareStates(const GiftDatas& gift) {
    // The loading state shows first and is built already, so showing it keeps this one.
    states->prepareLabel(GiftPopUp_states::LABEL_READY);
    const auto& page = states->preparedLabel();
    if (!page) return;
    const StockItem item = MyProfile::getInstance().gameMgr().getGame().getStock().getItem(gift.type);
    if (item.desc) {
        expectGiftItem(*page, *item.desc);
    } else {
        page->expectChildText("txtName", gift.type);
    }
    // Keep this condition equal to the one in `showItem`, or the text drawn ahead is not the one
    // shown. For a gift quantity of 0 and an `nb` of 3, "3" takes the place of the item's "0".
    if (!item.desc || item.desc->giftQuantity() <= 0) page->expectChildText("txtNb", std::to_string(gift.nb));
}

void GiftPopUp_inter::showItem(GUIContainer& page) {
    const StockItem item = MyProfile::getInstance().gameMgr().getGame().getStock().getItem(_gift.type);
    if (item.desc) {
        // A picture that the catalogue lacks is reported, and the wrapped parcel stands for it.
        guard("gift picture", [&] { showGiftItem(page, *item.desc, _picture); });
    } else {
        // The layout's wrapped parcel stays.
        page.setChildText("txtName", _gift.type);
    }
    // The ticket of lite mode, for one, has no gift quantity.
    if (!item.desc || item.desc->giftQuantity() <= 0) page.setChildText("txtNb", std::to_string(_gift.nb));
}

void GiftPopUp_inter::destroy() {
    _picture.release();
    MyPopupInteractive::destroy();
}

}  // namespace vostrane
