/// The text of one gain of experience: "+15XP".
#pragma once

#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

// The base's `initialize` is named in a using line because the overload below would otherwise hide
// it.
class XpSprite final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    // Writes to the slot directly, so the slots must be bound first. The plus sign is fixed: 0
    // reads "+0XP".
    void initialize(int xp) { txt->setText("+" + std::to_string(xp) + "XP"); }

private:
    void bindSlots(Slots& slots) override {
        GUIContainer::bindSlots(slots);
        slots.bind("txt", txt);
        slots.bind("mcWaypoint", mcWaypoints, 1);
    }

    Slot<GUITextContainer> txt;
    std::array<Slot<GUIContainer>, 3> mcWaypoints;
};

}  // namespace vostrane
