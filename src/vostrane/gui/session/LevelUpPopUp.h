/// Tells the player the level just reached and offers to share it.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"

namespace vostrane {

class LevelUpPopUp final : public MyPopup {};

class LevelUpPopUp_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override;

private:
    void bindSlots(Slots& slots) override;
    void publish();

    Slot<GUITextContainer> totalTxt;
    Slot<VlemButton> btnPublish;
};

}  // namespace vostrane
