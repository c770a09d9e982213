/// The box in which the player picks the factory that gets a sub-field's beets.
#pragma once

#include "vostrane/gui/menu/MenuSubFieldStateInter.h"

namespace vostrane {

// Named ahead because a choice takes its box by reference, while the box holds slots of choices.
class MenuSubFieldStateTransport;

class MenuSubFieldTransportChoice final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    // The button's listener keeps a reference to `box`, not a copy.
    void initialize(std::string_view factoryType, MenuSubFieldStateTransport& box);

private:
    void bindSlots(Slots& slots) override;

    Slot<VlemButton> btnGo;
};

class MenuSubFieldStateTransport final : public MenuSubFieldStateInter {
public:
    using MenuSubFieldStateInter::MenuSubFieldStateInter;

    // Only the factory is set: the other fields of the choice keep their defaults, and `reset`
    // stays false.
    void onChoice(const std::string& factoryType) { order({.factoryTarget = factoryType}); }

private:
    void bindSlots(Slots& slots) override;
    void fill() override;

    Slot<MenuSubFieldTransportChoice> choiceSucre;
    Slot<MenuSubFieldTransportChoice> choiceE10;
    Slot<MenuSubFieldTransportChoice> choiceE85;
};

}  // namespace vostrane
