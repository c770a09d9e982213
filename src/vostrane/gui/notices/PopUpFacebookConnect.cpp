/*
 * Offers the connection and the rules, and reports the page to the tracker before the content is
 * set up. The connect button does no more here than close the popup, while the rules button leaves
 * it open.
 */
#include "vostrane/gui/notices/PopUpFacebookConnect.h"

#include "ostrel/system/Config.h"
#include "ostrel/system/VlemTracker.h"
#include "platform/runtime/Browser.h"

namespace vostrane {

namespace {

void openRules() {
    // A page that fails to open is only reported to the tracker; the player gets no message from
    // here.
    if (Browser::getInstance().open(Config::text("reglementUrl"))) return;
    VlemTracker::getInstance().trackError(false, "Error occured on navigate to regelement Url");
}

}  // namespace

void PopUpFacebookConnect::initializeContent() {
    tracking();
    MyPopup::initializeContent();
}

void PopUpFacebookConnect::tracking() {
    VlemTracker::getInstance().trackPage("Connect");
}

void PopUpFacebookConnect_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("btnFacebook", btnFacebook);
    slots.bind("btnRules", btnRules);
    slots.bind("appleBgContainer", appleBgContainer);
}

void PopUpFacebookConnect_inter::initialize() {
    MyPopupInteractive::initialize();
    // The warning decides for itself whether it shows, so it is initialised on every system.
    appleBgContainer->initialize();
    btnFacebook->addTappedListener({this, &PopUpFacebookConnect_inter::close});
    btnRules->addTappedListener({this, openRules});
}

}  // namespace vostrane
