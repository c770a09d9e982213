/*
 * Chooses the look of a vehicle slot and writes the vehicle's texts, picture and ticks into it. An
 * unlocked model that is already owned gets the purchased look here; the other cases go to the
 * refresh of the base class. Subclasses say whether the model is owned or next in line, and draw
 * its picture.
 */
#include "vostrane/gui/shop/ScreenShopVehiclesItem.h"

#include "vostrane/gui/base/PercentText.h"
#include "vostrane/gui/notices/TickYesNoStates.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

const Vehicles& ScreenShopVehiclesItem::vehicles() {
    return MyProfile::getInstance().gameMgr().getGame().getVehicles();
}

void ScreenShopVehiclesItem::refresh() {
    // The lock is tested first, so a locked model goes to the base class even if it is owned.
    if (!getDatas().isLock() && isOwned()) {
        initPurchased();
    } else {
        ScreenShopItem::refresh();
    }
}

void ScreenShopVehiclesItem::initInStock() {
    // The look is switched before the values are set, because they are written to the children of
    // the current label().
    switchLabel(LABEL_INSTOCK);
    setValues();
}

void ScreenShopVehiclesItem::initLocked() {
    ScreenShopItem::initLocked();
    setTicks();
}

void ScreenShopVehiclesItem::initPurchased() {
    switchLabel(LABEL_PURCHASED);
    describeVehicle();
}

void ScreenShopVehiclesItem::setValues() {
    describeVehicle();
    const auto previous = ItemsMgr::getInstance().prevItem(item());
    label()->setChildText("txtXp", requiredLevelText());
    // A model with nothing before it gets an empty name here.
    label()->setChildText("txtLevelItem", previous ? previous->name() : "");
    label()->setChildText("txtPrice", std::to_string(item().price()));
}

void ScreenShopVehiclesItem::describeVehicle() {
    label()->setChildText("txtNameItem", item().name());
    label()->setChildText("txtRendement", percentText(item().effects.speed));
    displayItem(*label()->child("mcItem"));
}

void ScreenShopVehiclesItem::setTicks() {
    const GameMgr& game = MyProfile::getInstance().gameMgr();
    label()->child<TickYesNoStates>("mcTickXp")->setTicked(game.hasEnoughXpToBuyItem(item()));
    label()->child<TickYesNoStates>("mcTickItem")->setTicked(isNextModel());
}

}  // namespace vostrane
