/// One mission of the list: its goals, time and rewards, and the player's record on it.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/gui/missions/CustomTextContainer.h"
#include "vostrane/model/MissionDatas.h"

namespace vostrane {

class MissionDetailsLine final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    void initialize(std::shared_ptr<MissionDatas> mission);

private:
    void bindSlots(Slots& slots) override;
    void showRank(int rank);
    void openDetails();

    Slot<GUITextContainer> txtTitle;
    Slot<GUITextContainer> txtCoins;
    Slot<GUITextContainer> txtTickets;
    Slot<GUITextContainer> txtDuration;
    PerProduct<Slot<CustomTextContainer>> txtGoal;
    Slot<GUIContainer> state_won;
    Slot<GUIContainer> state_new;
    Slot<VlemButton> btnAccept;
    std::shared_ptr<MissionDatas> _mission;
};

}  // namespace vostrane
