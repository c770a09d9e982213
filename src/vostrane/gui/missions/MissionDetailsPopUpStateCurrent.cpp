/*
 * Fills the details of the mission under way and keeps its remaining time current. The base
 * class's initialize runs first and already calls the overridden setTime once; the progress and
 * the price of giving up are then written a single time, and a repeating timer goes on calling
 * setTime. Giving up takes two steps: noClicked opens a choice alert, and only its CHOICE_OK event
 * reaches giveUp.
 */
#include "vostrane/gui/missions/MissionDetailsPopUpStateCurrent.h"

#include "platform/core/Convert.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/gui/missions/MissionGoalTexts.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

constexpr Milliseconds COUNTDOWN_INTERVAL = 1000;

/// A bar always shows its tip.
constexpr int SHORTEST_BAR = 1;

}  // namespace

void MissionDetailsPopUpStateCurrent::bindSlots(Slots& slots) {
    MissionDetailsPopUpStateDescript::bindSlots(slots);
    bindPerProduct(slots, "txtProgress", txtProgress);
    slots.bind("mcMissionDone", mcMissionDone);
}

void MissionDetailsPopUpStateCurrent::initialize(std::shared_ptr<MissionDatas> record) {
    MissionDetailsPopUpStateDescript::initialize(std::move(record));
    showProgress();
    showPrice();
    _countdown.startRepeating(COUNTDOWN_INTERVAL, {this, &MissionDetailsPopUpStateCurrent::setTime});
}

void MissionDetailsPopUpStateCurrent::showProgress() {
    const MissionsMgr& missions = MyProfile::getInstance().gameMgr().getMissionMgr();
    mcMissionDone->initialize();
    for (const Product product : PRODUCTS) {
        // The progression is a fraction of 1, rounded half up after scaling: 0.125 gives 12.5 and
        // shows as 13%.
        const int percent = toInt32(roundHalfUp(missions.getCurrentProgression(product) * 100));
        txtProgress[product]->setText(std::to_string(percent) + "%");
        // At 0 percent the text reads 0%, while the bar still gets 1.
        mcMissionDone->updateBar(product, std::max(SHORTEST_BAR, percent));
    }
}

void MissionDetailsPopUpStateCurrent::showPrice() {
    // This is the child that the base class binds as its no button; it is fetched again under its
    // own type, because only that type's initialize takes the price.
    const auto btnAbandon = child<VlemButtonGiveup>(noButtonName());
    const int price = mission().getGainsCoins();
    btnAbandon->initialize(std::to_string(price));
    // A player with exactly the price can still give up: 50 coins against a price of 50 leave the
    // button enabled, 49 disable it.
    if (MyProfile::getInstance().coins() < price) btnAbandon->askDisable();
}

void MissionDetailsPopUpStateCurrent::setTime() {
    const int remaining = std::max(0, difference(mission().getMaxTime(), MyProfile::getInstance().getDayTimeSec()));
    // The text is written only when the value has changed. _shownSeconds starts out empty, which
    // differs from every number, so the first call writes even when 0 remains.
    if (std::exchange(_shownSeconds, remaining) != remaining) txtTime->setText(durationText(remaining));
}

void MissionDetailsPopUpStateCurrent::noClicked() {
    const MissionDatas* const record = &mission();
    const PopUpPtr alert = PopupHost::getInstance().openAlertChoice(localise("IDS_GIVEUP_MISSION", record));
    alert->addEventListener(AlertEvent::CHOICE_OK, this, &MissionDetailsPopUpStateCurrent::giveUp);
}

void MissionDetailsPopUpStateCurrent::giveUp() {
    MyProfile::getInstance().gameMgr().giveUpMission();
    close();
}

void MissionDetailsPopUpStateCurrent::destroy() {
    _countdown.stop();
    MissionDetailsPopUpStateDescript::destroy();
}

}  // namespace vostrane
