/*
 * Starts the mission on a yes. Both answers end in the overridden close, which closes these
 * details first and then clears the popup manager.
 */
#include "vostrane/gui/missions/MissionDetailsPopUpStateStart.h"

#include "vostrane/game/PopupHost.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void MissionDetailsPopUpStateStart::yesClicked() {
    MyProfile::getInstance().gameMgr().startMission(mission());
    close();
}

void MissionDetailsPopUpStateStart::close() {
    MissionDetailsPopUpStateDescript::close();
    PopupHost::getInstance().getPopupMgr().removeAll();
}

}  // namespace vostrane
