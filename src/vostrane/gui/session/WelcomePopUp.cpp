/*
 * Greets the player and reports the registration to the tracker when the popup's content is
 * initialised.
 */
#include "vostrane/gui/session/WelcomePopUp.h"

#include "ostrel/system/VlemTracker.h"
#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane {

void WelcomePopUp::initializeContent() {
    MyPopup::initializeContent();
    tracking();
    const FacebookUserPtr& player = FacebookMgrVostrane::getInstance().getMyProfile();
    // Without a loaded profile the pointer is null, and the event goes out with the undefined
    // gender instead of being dropped.
    VlemTracker::getInstance().trackEvent("Game", "Register",
                                          player ? player->getGender() : FacebookGraphUser::GENDER_UNDEFINED);
}

void WelcomePopUp::tracking() {
    VlemTracker::getInstance().trackPage("Welcome");
}

void WelcomePopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("txtApple", txtApple);
}

void WelcomePopUp_inter::initialize() {
    MyPopupInteractive::initialize();
    // Hidden after the base set-up, whatever the platform.
    txtApple->setVisible(false);
}

}  // namespace vostrane
