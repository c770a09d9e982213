/*
 * Shows a won run and, until the profile has accepted the rules, a box for accepting them.
 * initialize writes the texts and stars, then offerRules either hides the box or arms it. A tap
 * disables this state and sends the acceptance to the server; the callback records it in the
 * profile and settles the box, whose HIDE_HOME_CHECKBOX event enables this state again.
 */
#include "vostrane/gui/missions/MissionDetailsPopUpStateWin.h"

#include "ostrel/system/GUIDispatcher.h"
#include "platform/runtime/Browser.h"
#include "vostrane/game/SocialHost.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace vostrane {

void MissionDetailsPopUpStateWin::bindSlots(Slots& slots) {
    MissionDetailsPopUpState::bindSlots(slots);
    slots.bind("btnPublish", btnPublish);
    slots.bind("btnAbout", btnAbout);
    slots.bind("btnRules", btnRules);
    slots.bind("txtFinal", txtFinal);
    slots.bind("txtMaxDuration", txtMaxDuration);
    slots.bind("txtCurrentDuration", txtCurrentDuration);
    slots.bind("txtCoins", txtCoins);
    slots.bind("txtTickets", txtTickets);
    slots.bind("mcMessages", mcMessages);
}

void MissionDetailsPopUpStateWin::initialize(std::shared_ptr<MissionDatas> record) {
    MissionDetailsPopUpState::initialize(std::move(record));
    // The cast is to a reference, so a record that is not a MissionDatasEnd throws std::bad_cast
    // instead of giving null.
    auto& run = dynamic_cast<MissionDatasEnd&>(mission());
    txtFinal->setText(run.final());
    txtMaxDuration->setText(run.getDurationMaxText());
    txtCurrentDuration->setText(run.getCurrentDurationText());
    txtTickets->setText(std::to_string(run.getGainsTickets()));
    txtCoins->setText(std::to_string(run.getGainsCoins()));
    mcMessages->setStars(run.getNbStars());
    MissionDetailsLineStarContainer::light(*this, run.getNbStars());
    // The button opens the address in more(), so it is hidden when there is none.
    btnAbout->setVisible(!run.more().empty());
    offerRules();
    run.askDisplayed();
}

void MissionDetailsPopUpStateWin::listenButtons() {
    MissionDetailsPopUpState::listenButtons();
    btnAbout->addTappedListener({this, [this] { Browser::getInstance().open(mission().more()); }});
    btnPublish->addTappedListener({this, [] { SocialHost::getInstance().publishMission(); }});
}

void MissionDetailsPopUpStateWin::unlistenButtons() {
    MissionDetailsPopUpState::unlistenButtons();
    btnAbout->removeTappedListener();
    btnPublish->removeTappedListener();
}

void MissionDetailsPopUpStateWin::offerRules() {
    // With the rules already accepted, the box gets neither text nor listener, and the event is
    // not awaited.
    if (MyProfile::getInstance().hasAcceptedRules()) return btnRules->hide();
    btnRules->setText(localise("IDS_MISSIONWIN_CHECKBOX_TXT"));
    btnRules->addTappedListener({this, &MissionDetailsPopUpStateWin::acceptRules});
    // The box raises this event when its saving display ends; it undoes the setEnabled(false) of
    // acceptRules.
    GUIDispatcher::getInstance().addEventListener(GUIGameEvent::HIDE_HOME_CHECKBOX, this, [this] { setEnabled(true); });
}

void MissionDetailsPopUpStateWin::acceptRules() {
    btnRules->select();
    setEnabled(false);

    // The box keeps its tick, so that the player sees what was accepted.
    const Callback<> settleBox{this, [this] { btnRules->settle(); }};
    // The profile owns the answer: the acceptance counts even when the popup has gone by then.
    const auto onSaved = [settleBox] {
        // The profile is updated before the box is told, so it already counts the rules as
        // accepted when the box raises its event.
        MyProfile::getInstance().setHasAcceptedRules(true);
        settleBox();
    };
    // The callback belongs to the profile, whereas settleBox inside it is bound to this popup on
    // its own.
    RemoteClient::getInstance().call(RemoteClientMethods::ACCEPT_RULES, true, {&MyProfile::getInstance(), onSaved});
}

}  // namespace vostrane
