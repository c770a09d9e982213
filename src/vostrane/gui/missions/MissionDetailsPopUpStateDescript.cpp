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
    MissionDetailsPopUpState::initialize(std::move(record));
    txtTitle->setText(mission().title());
    txtSummary->setText(mission().descript());
    showGoals(mission(), txtGoal);
    txtCoins->setText(std::to_string(mission().getGainsCoins()));
    txtTickets->setText(std::to_string(mission().getMaxTickets()));
    setTime();
}

void MissionDetailsPopUpStateDescript::expectTexts(const MissionDatas& record) {
    txtTitle->expectText(record.title());
    txtSummary->expectText(record.descript());
    txtCoins->expectText(std::to_string(record.getGainsCoins()));
    txtTickets->expectText(std::to_string(record.getMaxTickets()));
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
