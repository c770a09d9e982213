/// The gauge of the mission under way, with the button that opens its details.
#pragma once

#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/gui/VlemButton.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class GUIMission final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;

    void initialize() override;
    void updateMission() { updateProgress(); }

    /// Stops at 99%: only the result popup says that a mission is won.
    void updateProgress();

private:
    void bindSlots(Slots& slots) override;

    Slot<GUITextContainer> txtProgress;
    Slot<GUIContainer> mcBar;
    Slot<VlemButton> btnMore;

    int _currentProgress = -1;
};

}  // namespace vostrane
