#include "support/Robot.h"
#include "vostrane/model/MyProfile.h"

namespace vostrane {
namespace {

using MissionsTest = support::Robot;

TEST_F(MissionsTest, First) {
    startGame();
    goToMissionList();
    shoot("mission-list");
    startMission();
    waitForPopUp("TutoPopUp");
    shoot("tutorial-0");
    closePopUp();
}

}  // namespace
}  // namespace vostrane
