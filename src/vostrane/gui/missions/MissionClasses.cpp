/*
 * Registers the classes of the mission list, the details popup, its states and their smaller
 * parts, in groups that belong together.
 */
#include "vostrane/gui/missions/MissionClasses.h"

#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/missions/MissionDetailsPopUp.h"
#include "vostrane/gui/missions/MissionDetailsPopUpStateCurrent.h"
#include "vostrane/gui/missions/MissionDetailsPopUpStateLose.h"
#include "vostrane/gui/missions/MissionDetailsPopUpStateStart.h"
#include "vostrane/gui/missions/MissionDetailsPopUpStateWin.h"
#include "vostrane/gui/missions/MissionListPopUp.h"

namespace vostrane {

void registerMissionClasses() {
    registerGameGUIClasses<MissionListPopUp, MissionListPopUp_inter, MissionDetailsLine>();
    registerGameGUIClasses<MissionDetailsPopUp, MissionDetailsPopUp_inter, MissionDetailsPopUp_states>();
    // `MissionDetailsPopUp_states` switches between these four, here and in the next call; its
    // `_Loading` label has no state class in this list.
    registerGameGUIClasses<MissionDetailsPopUpStateStart, MissionDetailsPopUpStateCurrent>();
    registerGameGUIClasses<MissionDetailsPopUpStateWin, MissionDetailsPopUpStateLose>();
    // `MissionDetailsLineStarContainer::light` fetches the stars as this type.
    registerGameGUIClasses<MissionDetailsLineStarContainer, MissionDetailsPopUp_StarsTxt>();
    // `CustomTextContainer` holds the goal texts of a `MissionDetailsLine`, among others.
    registerGameGUIClasses<MissionDetailsLoadSticker, CustomTextContainer, VlemButtonGiveup>();
    registerGameGUIClasses<RemoteCheckBox, MissionWonCheckBox, HomeCheckBox>();
}

}  // namespace vostrane
