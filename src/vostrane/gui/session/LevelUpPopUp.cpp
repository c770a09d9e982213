/*
 * Fills the level popup with the level that the profile holds at that moment, and closes it after
 * sharing or, under the autopilot, as soon as it is set up.
 */
#include "vostrane/gui/session/LevelUpPopUp.h"

#include "vostrane/game/SocialHost.h"
#include "vostrane/game/StageHost.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void LevelUpPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("totalTxt", totalTxt);
    slots.bind("btnPublish", btnPublish);
}

void LevelUpPopUp_inter::initialize() {
    MyPopupInteractive::initialize();
    totalTxt->setText(std::to_string(MyProfile::getInstance().gameMgr().level()));
    btnPublish->addTappedListener({this, &LevelUpPopUp_inter::publish});
    // Comes last, so that the popup closes only after its text and button are set.
    if (StageHost::getInstance().isAutoPilotActivated()) close();
}

void LevelUpPopUp_inter::publish() {
    SocialHost::getInstance().publishLevelUp();
    close();
}

}  // namespace vostrane
