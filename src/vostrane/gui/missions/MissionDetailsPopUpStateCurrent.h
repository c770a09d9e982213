/// The mission under way: its countdown, its progress when the popup opened, and the way to give it up.
#pragma once

#include <optional>

#include "platform/core/Timer.h"
#include "vostrane/gui/missions/MissionDetailsLoadSticker.h"
#include "vostrane/gui/missions/MissionDetailsPopUpStateDescript.h"
#include "vostrane/gui/missions/VlemButtonGiveup.h"

namespace vostrane {

class MissionDetailsPopUpStateCurrent final : public MissionDetailsPopUpStateDescript {
public:
    using MissionDetailsPopUpStateDescript::initialize;
    using MissionDetailsPopUpStateDescript::MissionDetailsPopUpStateDescript;

    void initialize(std::shared_ptr<MissionDatas> record) override;
    void destroy() override;

private:
    void bindSlots(Slots& slots) override;
    std::string_view noButtonName() const override { return "btnAbandon"; }
    void setTime() override;
    void noClicked() override;

    void showProgress();
    void showPrice();
    void giveUp();

    PerProduct<Slot<GUITextContainer>> txtProgress;
    Slot<MissionDetailsLoadSticker> mcMissionDone;
    Timer _countdown;
    std::optional<int> _shownSeconds;
};

}  // namespace vostrane
