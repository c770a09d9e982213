#include "vostrane/gui/missions/MissionDetailsPopUp.h"

#include "platform/core/Log.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/gui/missions/MissionDetailsPopUpStateDescript.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace vostrane {
namespace {

using States = MissionDetailsPopUp_states;

/// The server notes the mission's result as seen when it hears of it, and so does its history here.
void reportDisplayed(const MissionDatas& run, bool check, RemoteClient::Success onAnswer = {}) {
    const GameMgr& game = MyProfile::getInstance().gameMgr();
    const Value request = game.getCheckRequest(run, check);
    RemoteClient::getInstance().call(RemoteClientMethods::DISPLAY_MISSION, request, std::move(onAnswer));
    if (const auto done = game.getMissionMgr().findDoneMission(run.getId())) done->askDisplayed();
}

/// An empty or malformed answer is reported as a failed call would be, so that the check is made again.
std::optional<MissionCheck> readCheck(const Value& answer) {
    try {
        return MissionCheck::fromObject(answer, *MyProfile::getInstance().catalogues());
    } catch (const Error& error) {
        log::warning("MissionDetailsPopUp::readCheck::{}", error.what());
        PopupHost::getInstance().addPopUpNetworkError();
        return std::nullopt;
    }
}

/// The result is shown before it is applied, so that the popups of its rewards queue up behind it.
void confirm(MissionDatasEnd& run, const MissionCheck& check, const Callback<void(bool won)>& show) {
    GameMgr& game = MyProfile::getInstance().gameMgr();
    const auto* won = dynamic_cast<const MissionDatasWon*>(&run);
    game.fixRun(run, check.mission);
    show(won != nullptr);
    if (won) {
        game.onConfirmWonMission(*won, check);
    } else {
        game.onConfirmFailMission(dynamic_cast<const MissionDatasLose&>(run), check);
    }
}

/// The state of a mission on offer or under way, which needs no answer from the server.
std::string_view stateOf(const MissionDatas& mission) {
    return mission.isActive() ? States::LABEL_CURRENT : States::LABEL_START;
}

}  // namespace

void MissionDetailsPopUp::initializeContent() {
    labelAs<MissionDetailsPopUp_inter>()->initialize(_mission);
}

void MissionDetailsPopUp::prepareStates(GUIContainer& content) {
    if (auto* inter = dynamic_cast<MissionDetailsPopUp_inter*>(&content)) inter->prepareState(*_mission);
}

void MissionDetailsPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("missionStates", missionStates);
}

void MissionDetailsPopUp_inter::initialize(std::shared_ptr<MissionDatas> mission) {
    initialize();
    _mission = std::move(mission);
    const auto run = std::dynamic_pointer_cast<MissionDatasEnd>(_mission);
    setIsReady(run == nullptr);

    if (!run) {
        showState(stateOf(*_mission));
    } else if (run->mustBeSynchronised()) {
        checkResult(run);
    } else if (const auto history = std::dynamic_pointer_cast<MissionDatasDone>(run)) {
        showResult(history->isLastMissionWon());
        reportDisplayed(*history, /*check=*/false);
    }
}

void MissionDetailsPopUp_inter::prepareState(const MissionDatas& mission) {
    // The outcome of a run that has ended is shown once the server has confirmed it.
    if (dynamic_cast<const MissionDatasEnd*>(&mission) != nullptr) return;
    missionStates->prepareLabel(stateOf(mission));
    const auto state = std::dynamic_pointer_cast<MissionDetailsPopUpStateDescript>(missionStates->preparedLabel());
    if (state) state->expectTexts(mission);
}

void MissionDetailsPopUp_inter::showState(std::string_view suffix) {
    missionStates->switchLabel(suffix);
    missionStates->labelAs<MissionDetailsPopUpState>()->initialize(_mission);
}

void MissionDetailsPopUp_inter::showResult(bool won) {
    showState(won ? States::LABEL_WIN : States::LABEL_LOSE);
}

void MissionDetailsPopUp_inter::checkResult(const std::shared_ptr<MissionDatasEnd>& run) {
    const Callback<void(bool)> show{this, [this](bool won) {
                                        showResult(won);
                                        setIsReady(!won);
                                    }};
    // The profile owns the answer: the result counts even when this popup has gone by then.
    const auto onAnswer = [run, show](const Value& answer) {
        if (const auto check = readCheck(answer)) confirm(*run, *check, show);
    };
    reportDisplayed(*run, /*check=*/true, {&MyProfile::getInstance(), onAnswer});
}

}  // namespace vostrane
