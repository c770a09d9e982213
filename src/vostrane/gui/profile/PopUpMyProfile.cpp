/*
 * Shows the player's own profile by handing a ProfileModule the MyProfile singleton and the
 * player's Facebook user. The module is filled during initialization, with no loading state in
 * between.
 */
#include "vostrane/gui/profile/PopUpMyProfile.h"

#include "ostrel/system/VlemTracker.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane {

void PopUpMyProfile::initializeContent() {
    tracking();
    MyPopup::initializeContent();
}

void PopUpMyProfile::tracking() {
    VlemTracker::getInstance().trackPage("Profil");
}

void PopUpMyProfile::prepareStates(GUIContainer& content) {
    // Content of another type is left alone, and nothing is built ahead for it.
    if (auto* inter = dynamic_cast<PopUpMyProfile_inter*>(&content)) inter->prepareStatistics();
}

void PopUpMyProfile_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("mcModule", mcModule);
}

void PopUpMyProfile_inter::initialize() {
    MyPopupInteractive::initialize();
    // With isMe set, the trophies already won get their share button. The module's close button
    // ends in this popup's own close.
    mcModule->initialize(
        {.profile = &MyProfile::getInstance(), .user = FacebookMgrVostrane::getInstance().getMyProfile(), .isMe = true},
        {this, &PopUpMyProfile_inter::close});
}

}  // namespace vostrane
