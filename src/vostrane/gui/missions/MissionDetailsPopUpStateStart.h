/// A mission on offer, which the player starts or declines.
#pragma once

#include "vostrane/gui/missions/MissionDetailsPopUpStateDescript.h"

namespace vostrane {

class MissionDetailsPopUpStateStart final : public MissionDetailsPopUpStateDescript {
public:
    using MissionDetailsPopUpStateDescript::MissionDetailsPopUpStateDescript;

private:
    void yesClicked() override;

    /// Takes the list beneath away as well.
    void close() override;
};

}  // namespace vostrane
