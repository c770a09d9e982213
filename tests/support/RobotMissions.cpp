// The robot's way through the mission popups.
#include <algorithm>

#include "support/Robot.h"
#include "vostrane/player/MyProfile.h"

namespace support {

void Robot::closePopUpsBefore(std::string_view name) {
    constexpr int TOO_MANY = 50;
    for (int count = 0; count < TOO_MANY; ++count) {
        // popUps lists from the bottom up, so back is the top one. Its "_inter" node must be
        // visible too before the popup is judged or closed.
        waitUntil([this] { return !popUps().empty() && sees(popUps().back() + "_inter"); }, name);
        if (popUps().back() == name) return;
        closePopUp();
    }
    giveUp(fmt::format("{} never comes", name));
}

void Robot::goToMissionList() {
    closePopUpsBefore("MissionListPopUp");
}

void Robot::chooseMission(std::string_view missionId) {
    goToMissionList();
    // The buttons are numbered by place in this list and not by id: the third mission on offer is
    // accepted through "mcMission2/btnAccept". The search also catches an id that is not on offer,
    // before any tap.
    const auto offered = profile().gameMgr().getMissionMgr().getAvailableMissions();
    const auto mission = std::ranges::find(offered, missionId, &vostrane::MissionDatas::getId);
    if (mission == offered.end()) giveUp(fmt::format("{} is not on offer", missionId));
    tapOn(fmt::format("mcMission{}/btnAccept", mission - offered.begin()));
    waitForPopUp("MissionDetailsPopUp");
}

void Robot::startMission(std::string_view missionId) {
    chooseMission(missionId);
    tapOn("MissionDetailsPopUp/btnYes");
}

}  // namespace support
