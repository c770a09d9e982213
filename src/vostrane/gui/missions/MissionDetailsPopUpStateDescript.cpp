/*
 * Writes the story, rewards, goals and time of a mission and wires the no button beside the base
 * class's controls. The story and the rewards go through giveTexts both when they are drawn ahead
 * and when they are shown, so the two uses cannot drift apart. The no button's child name, the
 * time text and the reaction to a no are virtual.
 */
#include "vostrane/gui/missions/MissionDetailsPopUpStateDescript.h"

#include "vostrane/gui/missions/MissionGoalTexts.h"

namespace vostrane {

void MissionDetailsPopUpStateDescript::bindSlots(Slots& slots) {
    MissionDetailsPopUpState::bindSlots(slots);
    slots.bind(noButtonName(), btnNo);
    slots.bind("txtTitle", txtTitle);
    slots.bind("txtTime", txtTime);
    slots.bind("txtSummary", txtSummary);
    slots.bind("txtCoins", txtCoins);
    slots.bind("txtTickets", txtTickets);
    bindPerProduct(slots, "txt", txtGoal);
}

void MissionDetailsPopUpStateDescript::initialize(std::shared_ptr<MissionDatas> record) {
    // The base class has to run first, since mission() dereferences the record that it stores.
    MissionDetailsPopUpState::initialize(std::move(record));
    giveTexts(mission(), TextUse::Show);
    showGoals(mission(), txtGoal);
    // An override of setTime runs here, before the rest of the subclass's own initialize.
    setTime();
}

void MissionDetailsPopUpStateDescript::expectTexts(const MissionDatas& record) {
    giveTexts(record, TextUse::Ahead);
}

void MissionDetailsPopUpStateDescript::giveTexts(const MissionDatas& record, TextUse use) {
    txtTitle->give(record.title(), use);
    txtSummary->give(record.descript(), use);
    txtCoins->give(std::to_string(record.getGainsCoins()), use);
    txtTickets->give(std::to_string(record.getMaxTickets()), use);
}

void MissionDetailsPopUpStateDescript::listenButtons() {
    MissionDetailsPopUpState::listenButtons();
    btnNo->addTappedListener({this, &MissionDetailsPopUpStateDescript::noClicked});
}

void MissionDetailsPopUpStateDescript::unlistenButtons() {
    MissionDetailsPopUpState::unlistenButtons();
    btnNo->removeTappedListener();
}

}  // namespace vostrane
