/// What the GUI root asks of the head-up display.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class AHUD : public GUIContainer {
public:
    using GUIContainer::GUIContainer;

    /// Refreshes the mission gauge.
    virtual void updateMissionProgress() = 0;
};

}  // namespace vostrane
