/*
 * Takes a purchase from the touch to the profile, which carries it out, or shows an alert if the
 * profile says the item cannot be bought. A tab that waits for the alert takes no touches from
 * warnOfNoCoins until cancelBuyClick, which runs when the alert closes.
 */
#include "vostrane/gui/shop/ShopTab.h"

#include "ostrel/gui/GUIEvents.h"
#include "ostrel/system/VlemTracker.h"
#include "platform/display/TouchEvent.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void ShopTab::onTouchEnded(DisplayObject& target, Callback<> action) {
    // Tabs wire their targets again when initialize is repeated, as after a machine is bought.
    // Without this removal one touch would then start two purchases.
    target.removeEventListeners(TouchEvent::TOUCH, this);
    target.addEventListener(TouchEvent::TOUCH, this, [action = std::move(action)](const TouchEvent& event) {
        if (event.touch.phase == TouchPhase::Ended) action();
    });
}

void ShopTab::askValidBuy(const ItemDesc& item, Callback<> onServerBuyOK) {
    if (MyProfile::getInstance().canBuyItem(item)) {
        validBuyClick(item, std::move(onServerBuyOK));
    } else {
        warnOfNoCoins();
    }
}

void ShopTab::validBuyClick(const ItemDesc& item, Callback<> onServerBuyOK) {
    SoundMgrVostrane::play(SoundMgrVostrane::SND_BUY);
    VlemTracker::getInstance().trackEvent("Game", "Buy", item.id);
    // The callback goes along with the purchase and is not run here, so the slots are not redrawn
    // before the purchase is through.
    MyProfile::getInstance().buyItem(item, std::move(onServerBuyOK));
}

void ShopTab::warnOfNoCoins() {
    setTouchable(!waitsForAlert());
    VlemTracker::getInstance().trackEvent("Game", "Shop", "No Money");
    const auto alert = create<AlertNoChoicePopUp>();
    alert->initialize(localise("IDS_NO_COINS"));
    alert->addEventListener(ModuleEvent::CLOSE, this, &ShopTab::cancelBuyClick);
    PopupHost::getInstance().addPopUp(alert, /*isTop=*/true, /*isModal=*/true);
    SoundMgrVostrane::play(SoundMgrVostrane::SND_WARNING);
}

void ShopTab::cancelBuyClick(Event& closing) {
    // Done for both kinds of tab; for one that kept its touches it changes nothing.
    setTouchable(true);
    cleanAlert(*closing.target());
}

}  // namespace vostrane
