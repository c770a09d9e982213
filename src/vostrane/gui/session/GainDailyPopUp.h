/// Shows the coins that the server has credited for the day, and invites to the quiz when one is waiting.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/gui/notices/TickYesNoStates.h"

namespace vostrane {

class GainDailyPopUp final : public MyPopup {};

class GainDailyPopUp_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override;

private:
    void bindSlots(Slots& slots) override;

    Slot<GUITextContainer> baseTxt;
    Slot<GUITextContainer> fanTxt2;
    Slot<GUITextContainer> totalTxt;
    Slot<TickYesNoStates> mcTickFan2;
    Slot<GUIContainer> mcQuizz;
};

}  // namespace vostrane
