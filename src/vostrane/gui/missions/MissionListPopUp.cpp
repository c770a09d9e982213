/*
 * Hands the stored missions to the popup's interactive part when the content is initialised. That
 * part fills its lines in list order and listens for NEW_MISSION to close.
 */
#include "vostrane/gui/missions/MissionListPopUp.h"

#include "ostrel/system/GUIDispatcher.h"
#include "vostrane/model/GUIGameEvent.h"

namespace vostrane {

void MissionListPopUp::initializeContent() {
    labelAs<MissionListPopUp_inter>()->initialize(_missions);
}

void MissionListPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("mcMission", mcMission);
}

void MissionListPopUp_inter::initialize(const MissionList& missions) {
    initialize();
    setIsReady(false);
    for (std::size_t line = 0; line < LINE_COUNT; ++line) {
        mcMission[line]->setVisible(line < missions.size());
        if (line < missions.size()) mcMission[line]->initialize(missions[line]);
    }
    GUIDispatcher::getInstance().addEventListener(GUIGameEvent::NEW_MISSION, this, &MissionListPopUp_inter::close);
}

}  // namespace vostrane
