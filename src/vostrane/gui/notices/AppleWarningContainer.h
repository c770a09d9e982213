/// The disclaimer that iOS asks for, on a dark strip; hidden on every other system.
#pragma once

#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class AppleWarningContainer final : public GUIContainer {
public:
    static constexpr double APPLE_BG_HEIGHT = 77;

    using GUIContainer::GUIContainer;

    void initialize() override;

private:
    void bindSlots(Slots& slots) override;

    Slot<GUITextContainer> txtApple;
};

}  // namespace vostrane
