/// Greets a new player.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"

namespace vostrane {

// Carries no data, so it adds no initialize of its own. Each initialisation of its content sends a
// registration event.
class WelcomePopUp final : public MyPopup {
private:
    void initializeContent() override;
    void tracking() override;
};

class WelcomePopUp_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override;

private:
    void bindSlots(Slots& slots) override;

    // A plain container is enough, as the code only hides it.
    Slot<GUIContainer> txtApple;
};

}  // namespace vostrane
