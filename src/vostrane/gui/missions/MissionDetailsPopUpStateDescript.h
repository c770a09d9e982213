/// What a mission on offer and a mission under way both show: its story, goals, time and rewards.
#pragma once

#include "vostrane/gui/missions/CustomTextContainer.h"
#include "vostrane/gui/missions/MissionDetailsPopUpState.h"

namespace vostrane {

class MissionDetailsPopUpStateDescript : public MissionDetailsPopUpState {
public:
    using MissionDetailsPopUpState::initialize;
    using MissionDetailsPopUpState::MissionDetailsPopUpState;

    void initialize(std::shared_ptr<MissionDatas> record) override;
    /// The story's and the rewards' texts that `initialize` will give it for that mission, drawn ahead.
    void expectTexts(const MissionDatas& record);

protected:
    void bindSlots(Slots& slots) override;
    void listenButtons() override;
    void unlistenButtons() override;
    /// The story's and the rewards' texts, for both.
    void giveTexts(const MissionDatas& record, TextUse use);

    virtual void setTime() { txtTime->setText(mission().getDurationMaxText()); }
    virtual void noClicked() { close(); }

    /// The child that takes the role of the no button.
    virtual std::string_view noButtonName() const { return "btnNo"; }

    Slot<GUITextContainer> txtTime;

private:
    Slot<VlemButton> btnNo;
    Slot<GUITextContainer> txtTitle;
    Slot<GUITextContainer> txtSummary;
    Slot<GUITextContainer> txtCoins;
    Slot<GUITextContainer> txtTickets;
    PerProduct<Slot<CustomTextContainer>> txtGoal;
};

}  // namespace vostrane
