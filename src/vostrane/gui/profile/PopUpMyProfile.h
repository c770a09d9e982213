/// The player's own profile.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/gui/profile/ProfileModule.h"

namespace vostrane {

// Tracks the page view and forwards the early build to its content, which does the rest.
class PopUpMyProfile final : public MyPopup {
private:
    void initializeContent() override;
    void tracking() override;
    void prepareStates(GUIContainer& content) override;
};

class PopUpMyProfile_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override;
    // Needs mcModule bound but no profile data: it builds the tab, and initialize fills it later.
    void prepareStatistics() { mcModule->prepareStatistics(); }

private:
    void bindSlots(Slots& slots) override;

    Slot<ProfileModule> mcModule;
};

}  // namespace vostrane
