/*
 * Opens the shop on the tab that its sector calls for and switches tabs on taps. The popup keeps
 * the sector and passes it to its content twice, for preparing and for opening; firstTab answers
 * both, so the prepared tab is the opened one. All later changes of tab go through openTab, and
 * the coins follow their own event.
 */
#include "vostrane/gui/shop/PopUpShop.h"

#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/system/GUIDispatcher.h"
#include "ostrel/system/VlemTracker.h"
#include "vostrane/gui/shop/ShopTab.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void PopUpShop::initializeContent() {
    tracking();
    labelAs<PopUpShop_inter>()->initialize(_sector);
}

void PopUpShop::prepareStates(GUIContainer& content) {
    if (auto* inter = dynamic_cast<PopUpShop_inter*>(&content)) inter->prepareTab(_sector);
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
    const auto [button, state] = firstTab(sector);
    openTab(*button, state);
    GUIDispatcher::getInstance().addEventListener(GUIGameEvent::UPDATE_COINS, this, &PopUpShop_inter::updateCoins);
}

void PopUpShop_inter::prepareTab(std::string_view sector) {
    const std::string_view state = firstTab(sector).second;
    // The first of the tabs is built with the content.
    mcShops->prepareLabel(state);
    // The fertiliser state, for example, may already be the current one, and then label() is the
    // tab to fill; a seeds tab that is not current is found in preparedLabel().
    const auto& built = mcShops->suffix() == state ? mcShops->label() : mcShops->preparedLabel();
    // A state that is not a ShopTab, or is not built, is simply not shown ahead.
    if (const auto tab = std::dynamic_pointer_cast<ShopTab>(built)) tab->showAhead();
}

std::pair<std::shared_ptr<VlemButton>, std::string_view> PopUpShop_inter::firstTab(std::string_view sector) const {
    if (sector == ItemsMgr::TYPE_SEMENCE) return {btnSemences.get(), ScreenShopStates::LABEL_SEMENCES};
    return {btnEngrais.get(), ScreenShopStates::LABEL_ENGRAIS};
}

void PopUpShop_inter::wireTab(VlemButton& button, std::string_view state) {
    // The lambda keeps only a view of the state, so callers must pass text that outlives the
    // button, as the static labels do.
    button.addTappedListener({this, [this, state](VlemButton& tapped) { openTab(tapped, state); }});
}

void PopUpShop_inter::openTab(VlemButton& button, std::string_view state) {
    // Deselecting comes before selecting: tapping the open tab again would otherwise leave its
    // button unselected. On the first opening there is no previous button and lock() gives null.
    if (const auto previous = _curSelected.lock()) previous->unselect();
    mcShops->switchLabel(state);
    mcShops->label()->initialize();
    button.select();
    // Held weakly, so the selection does not keep a button alive.
    _curSelected = shared(&button);
}

void PopUpShop_inter::updateCoins() {
    txtCoins->setText(std::to_string(MyProfile::getInstance().coins()));
}

}  // namespace vostrane
