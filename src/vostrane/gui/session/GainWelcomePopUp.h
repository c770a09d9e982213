/// Shows the coins with which a new player starts.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"

namespace vostrane {

class GainWelcomePopUp final : public MyPopup {
public:
    using MyPopup::initialize;
    // Keeps the amount for later; the using line above is needed because this overload would
    // otherwise hide the inherited ones.
    void initialize(int coins) { _coins = coins; }

private:
    void initializeContent() override;

    // Stays 0 when the popup is initialised through an inherited overload alone.
    int _coins = 0;
};

class GainWelcomePopUp_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    void initialize(int coins);

private:
    void bindSlots(Slots& slots) override;

    Slot<GUITextContainer> totalTxt;
};

}  // namespace vostrane
