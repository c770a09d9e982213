// The robot's way through the mission popups.
#include <algorithm>

#include "support/Robot.h"
#include "vostrane/model/MyProfile.h"

namespace support {

void Robot::goToMissionList() {
    while (true) {
        waitUntil([this] { return !popUps().empty(); }, "the mission list");
        const std::string top = popUps().back();
        waitForPopUp(top);
        if (top == "MissionListPopUp") return;
        closePopUp();
    }
}

void Robot::chooseMission(std::string_view missionId) {
    goToMissionList();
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
