/// A won run: its stars, durations and rewards, and the box by which the player accepts the contest's rules.
#pragma once

#include "vostrane/gui/missions/MissionDetailsLineStarContainer.h"
#include "vostrane/gui/missions/MissionDetailsPopUpState.h"
#include "vostrane/gui/missions/MissionDetailsPopUp_StarsTxt.h"
#include "vostrane/gui/missions/RemoteCheckBox.h"

namespace vostrane {

class MissionDetailsPopUpStateWin final : public MissionDetailsPopUpState {
public:
    using MissionDetailsPopUpState::initialize;
    using MissionDetailsPopUpState::MissionDetailsPopUpState;

    /// Takes a won record or a history record.
    void initialize(std::shared_ptr<MissionDatas> record) override;

private:
    void bindSlots(Slots& slots) override;
    void listenButtons() override;
    void unlistenButtons() override;

    void offerRules();
    void acceptRules();

    Slot<VlemButton> btnPublish;
    Slot<VlemButton> btnAbout;
    Slot<MissionWonCheckBox> btnRules;
    Slot<GUITextContainer> txtFinal;
    Slot<GUITextContainer> txtMaxDuration;
    Slot<GUITextContainer> txtCurrentDuration;
    Slot<GUITextContainer> txtCoins;
    Slot<GUITextContainer> txtTickets;
    Slot<MissionDetailsPopUp_StarsTxt> mcMessages;
};

}  // namespace vostrane
