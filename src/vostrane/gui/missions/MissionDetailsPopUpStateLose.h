/// A run that was lost or given up. Its wording is fixed.
#pragma once

#include "vostrane/gui/missions/MissionDetailsPopUpState.h"
#include "vostrane/model/MissionDatasEnd.h"

namespace vostrane {

class MissionDetailsPopUpStateLose final : public MissionDetailsPopUpState {
public:
    using MissionDetailsPopUpState::initialize;
    using MissionDetailsPopUpState::MissionDetailsPopUpState;

    void initialize(std::shared_ptr<MissionDatas> record) override {
        MissionDetailsPopUpState::initialize(std::move(record));
        dynamic_cast<MissionDatasEnd&>(mission()).askDisplayed();
    }
};

}  // namespace vostrane
