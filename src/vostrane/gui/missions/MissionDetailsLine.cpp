/*
 * Fills one line of the mission list from its mission and the player's rank on it, and opens the
 * mission's details on a tap. The slots have to be bound before `initialize`, which writes to
 * them; the mission is kept for `openDetails`.
 */
#include "vostrane/gui/missions/MissionDetailsLine.h"

#include "vostrane/game/RouteHost.h"
#include "vostrane/gui/missions/MissionDetailsLineStarContainer.h"
#include "vostrane/gui/missions/MissionGoalTexts.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void MissionDetailsLine::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("txtTitle", txtTitle);
    slots.bind("txtCoins", txtCoins);
    slots.bind("txtTickets", txtTickets);
    slots.bind("txtDuration", txtDuration);
    bindPerProduct(slots, "txtGoal", txtGoal);
    slots.bind("state_won", state_won);
    slots.bind("state_new", state_new);
    slots.bind("btnAccept", btnAccept);
}

void MissionDetailsLine::initialize(std::shared_ptr<MissionDatas> mission) {
    _mission = std::move(mission);
    showRank(MyProfile::getInstance().gameMgr().getMissionMgr().getMissionRankById(_mission->getId()));
    txtTitle->setText(_mission->title());
    txtCoins->setText(std::to_string(_mission->getGainsCoins()));
    txtTickets->setText(std::to_string(_mission->getMaxTickets()));
    txtDuration->setText(_mission->getDurationMaxText());
    showGoals(*_mission, txtGoal);

    btnAccept->addTappedListener({this, &MissionDetailsLine::openDetails});
    // Only the button keeps its touches, so that a text or mark lying over it cannot take the tap.
    for (const DisplayObjectPtr& each : children()) {
        if (each != btnAccept.get()) each->setTouchable(false);
    }
}

// A rank of 2 shows `state_won` with its first two stars lit and the third off. A rank that is
// neither `NEVER_PLAYED` nor above 0 shows neither mark.
void MissionDetailsLine::showRank(int rank) {
    state_new->setVisible(rank == MissionsMgr::NEVER_PLAYED);
    state_won->setVisible(rank > 0);
    MissionDetailsLineStarContainer::light(*state_won, rank);
}

void MissionDetailsLine::openDetails() {
    RouteHost::getInstance().openMissionDetailsPopUp(_mission, /*isTop=*/true, /*isModal=*/false);
}

}  // namespace vostrane
