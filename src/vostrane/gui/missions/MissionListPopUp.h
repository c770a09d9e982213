/// Offers the first three of the missions that the player may start.
#pragma once

#include <array>
#include <vector>

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/gui/missions/MissionDetailsLine.h"

namespace vostrane {

using MissionList = std::vector<std::shared_ptr<MissionDatas>>;

class MissionListPopUp final : public MyPopup {
public:
    using MyPopup::initialize;
    void initialize(MissionList missions) { _missions = std::move(missions); }

private:
    void initializeContent() override;

    MissionList _missions;
};

/// Closes by itself when a mission starts.
class MissionListPopUp_inter final : public MyPopupInteractive {
public:
    static constexpr std::size_t LINE_COUNT = 3;

    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    void initialize(const MissionList& missions);

private:
    void bindSlots(Slots& slots) override;
    void closeDialog(Event& /*request*/) override {}

    std::array<Slot<MissionDetailsLine>, LINE_COUNT> mcMission;
};

}  // namespace vostrane
