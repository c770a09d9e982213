// The robot's work on the farm, through the context menu.
#include "support/Robot.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"

namespace support {

using namespace vostrane;

const FieldDatas& Robot::field(int i, int j) {
    return *profile().gameMgr().getField().getFieldDatas(i, j);
}

void Robot::openFieldMenu(int i, int j) {
    // Any popup closes the menu, and the tutorial's may come with any tick.
    constexpr int MOST_TRIES = 5;
    // Each try starts from scratch, because a popup that came during the last one took the menu
    // with it. Sight of mcPicto is the sign that the menu offers a step; a menu without it costs
    // one try.
    for (int count = 0; count < MOST_TRIES; ++count) {
        closePopUps();
        tapField(i, j);
        if (sees("MenuInGame/mcPicto")) return;
    }
    giveUp(fmt::format("the sub-field ({}, {}) offers no step", i, j));
}

// The menu has three shapes: one main button, item cards with btnUse, or factory cards with btnGo.
// The shape decides the default card, and with btnMain the choice is ignored.
void Robot::orderStep(int i, int j, std::string_view choice) {
    openFieldMenu(i, j);
    if (sees("MenuInGame/btnMain")) {
        tapOn("MenuInGame/btnMain");
    } else if (sees("MenuInGame/btnUse")) {
        tapOn(fmt::format("MenuInGame/{}/btnUse", choice.empty() ? "choiceItem1" : choice));
    } else {
        tapOn(fmt::format("MenuInGame/{}/btnGo", choice.empty() ? "choiceSucre" : choice));
    }
    waitUntilGone("PopupWaitForServer");
}

void Robot::finishStep(int i, int j) {
    constexpr int MOST_WAITS = 200;
    // With 200 waits of 4000 ms, at least 800 seconds of game time pass before the robot gives up.
    constexpr Milliseconds WAIT = 4000;
    for (int count = 0; count < MOST_WAITS; ++count) {
        const bool isBusy = field(i, j).isWaiting() || field(i, j).inProgress();
        if (!isBusy || !profile().gameMgr().getMissionMgr().hasActiveMission()) return;
        skip(WAIT);
    }
    giveUp(fmt::format("the sub-field ({}, {}) stays busy", i, j));
}

void Robot::growBeets(int i, int j, std::string_view factoryChoice) {
    for (bool isDelivered = false; !isDelivered;) {
        // Read before the order, since the order moves the field on. A transport step that is
        // deprecated does not count as delivery, so the loop goes round again.
        isDelivered = field(i, j).step() == StepsMgr::STEP_TRANSPORT && !field(i, j).deprecated();
        orderStep(i, j, isDelivered ? factoryChoice : "");
        if (!field(i, j).isWaiting() && !field(i, j).inProgress()) giveUp("the order was not taken");
        finishStep(i, j);
    }
}

}  // namespace support
