/// The base of the yes/no alerts.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"

namespace vostrane {

/// At the end of its closing it sends the AlertEvent of the choice, if one was made, and then ModuleEvent::CLOSE.
class AlertPopUp : public MyPopup {
public:
    void okChoice() { choose(AlertEvent::CHOICE_OK); }
    void cancelChoice() { choose(AlertEvent::CHOICE_CANCEL); }

    void hide() override;

private:
    void choose(std::string_view choice);

    std::optional<std::string_view> _choice;
};

class AlertPopUp_inter : public MyPopupInteractive {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override;

    /// The close button means no.
    void onClickClose() override { answer(&AlertPopUp::cancelChoice); }

protected:
    void bindSlots(Slots& slots) override;

    Slot<GUITextContainer> txt;

private:
    void answer(void (AlertPopUp::*choose)());

    Slot<VlemButton> btnYes;
    Slot<VlemButton> btnNo;
};

}  // namespace vostrane
