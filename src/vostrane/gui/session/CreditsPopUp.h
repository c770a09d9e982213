/// Names the game's makers, with links to their sites, and its version.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/gui/notices/AppleWarningContainer.h"
#include "vostrane/gui/session/CreditsButton.h"

namespace vostrane {

class CreditsPopUp final : public MyPopup {};

class CreditsPopUp_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override;

private:
    void bindSlots(Slots& slots) override;

    Slot<CreditsButton> btnKorvel;
    Slot<CreditsButton> btnDramwell;
    Slot<VlemButton> btnOk;
    Slot<GUIContainer> versionContainer;
    Slot<AppleWarningContainer> appleBgContainer;
};

}  // namespace vostrane
