#include "vostrane/gui/shop/PopUpShop.h"

#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/system/GUIDispatcher.h"
#include "ostrel/system/VlemTracker.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void PopUpShop::initializeContent() {
    tracking();
    labelAs<PopUpShop_inter>()->initialize(_sector);
}

void PopUpShop::tracking() {
    VlemTracker::getInstance().trackPage("Shop");
}

void PopUpShop_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("btnSemences", btnSemences);
    slots.bind("btnEngrais", btnEngrais);
    slots.bind("btnMachines", btnMachines);
    slots.bind("btnTracteur", btnTracteur);
    slots.bind("txtCoins", txtCoins);
    slots.bind("mcShops", mcShops);
}

void PopUpShop_inter::initialize(std::string_view sector) {
    initialize();
    wireTab(*btnEngrais, ScreenShopStates::LABEL_ENGRAIS);
    wireTab(*btnSemences, ScreenShopStates::LABEL_SEMENCES);
    wireTab(*btnMachines, ScreenShopStates::LABEL_MACHINES);
    wireTab(*btnTracteur, ScreenShopStates::LABEL_TRACTEUR);
    updateCoins();
    if (sector == ItemsMgr::TYPE_SEMENCE) {
        openTab(*btnSemences, ScreenShopStates::LABEL_SEMENCES);
    } else {
        openTab(*btnEngrais, ScreenShopStates::LABEL_ENGRAIS);
    }
    GUIDispatcher::getInstance().addEventListener(GUIGameEvent::UPDATE_COINS, this, &PopUpShop_inter::updateCoins);
}

void PopUpShop_inter::wireTab(VlemButton& button, std::string_view state) {
    button.addTappedListener({this, [this, state](VlemButton& tapped) { openTab(tapped, state); }});
}

void PopUpShop_inter::openTab(VlemButton& button, std::string_view state) {
    if (const auto previous = _curSelected.lock()) previous->unselect();
    mcShops->switchLabel(state);
    mcShops->label()->initialize();
    button.select();
    _curSelected = shared(&button);
}

void PopUpShop_inter::updateCoins() {
    txtCoins->setText(std::to_string(MyProfile::getInstance().coins()));
}

}  // namespace vostrane
