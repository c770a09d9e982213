#include "vostrane/gui/session/LevelUpPopUp.h"

#include "vostrane/game/GameShell.h"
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
    if (GameShell::getInstance().isAutoPilotActivated()) close();
}

void LevelUpPopUp_inter::publish() {
    GameShell::getInstance().publishLevelUp();
    close();
}

}  // namespace vostrane
