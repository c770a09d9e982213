/// Invites the player to log in. The engine tries again whenever it closes.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/gui/notices/AppleWarningContainer.h"

namespace vostrane {

class PopUpFacebookConnect final : public MyPopup {
public:
    using MyPopup::initialize;

    /// The reason is kept but not shown: the popup's wording is fixed.
    void initialize(std::string message) { _message = std::move(message); }
    const std::string& message() const { return _message; }

private:
    void initializeContent() override;
    void tracking() override;

    std::string _message;
};

class PopUpFacebookConnect_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override;

private:
    void bindSlots(Slots& slots) override;

    Slot<VlemButton> btnFacebook;
    Slot<VlemButton> btnRules;
    Slot<AppleWarningContainer> appleBgContainer;
};

}  // namespace vostrane
