/// The head-up display along the top of the screen: five buttons, the mission gauge and the counters.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/gui/base/AHUD.h"
#include "vostrane/gui/hud/GUIMission.h"

namespace vostrane {

/// The counters need nothing from it: each follows the model by itself.
class HUD final : public AHUD {
public:
    using AHUD::AHUD;

    /// At each launch of the game.
    void initialize() override;
    void updateMissionProgress() override { mcMission->updateProgress(); }

    /// Switches the global mute, unless `isReset`.
    void toggleSound(bool isReset = false);

private:
    void bindSlots(Slots& slots) override;

    Slot<VlemButton> btnProfile;
    Slot<VlemButton> btnGift;
    Slot<VlemButton> btnCoins;
    Slot<VlemButton> btnHelp;
    Slot<VlemButton> btnCredits;
    Slot<GUIMission> mcMission;
};

}  // namespace vostrane
