/*
 * Ties each of the three choices to its factory type; a tap on a choice's button hands that type
 * to the box's `onChoice`, which gives the order.
 */
#include "vostrane/gui/menu/MenuSubFieldStateTransport.h"

#include "vostrane/model/Factory.h"

namespace vostrane {

void MenuSubFieldTransportChoice::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("btnGo", btnGo);
}

void MenuSubFieldTransportChoice::initialize(std::string_view factoryType, MenuSubFieldStateTransport& box) {
    // The listener owns a string made from the view, so it does not depend on the caller's
    // characters when the tap comes.
    btnGo->addTappedListener({&box, [&box, type = std::string(factoryType)] { box.onChoice(type); }});
}

void MenuSubFieldStateTransport::bindSlots(Slots& slots) {
    MenuSubFieldStateInter::bindSlots(slots);
    slots.bind("choiceSucre", choiceSucre);
    slots.bind("choiceE10", choiceE10);
    slots.bind("choiceE85", choiceE85);
}

void MenuSubFieldStateTransport::fill() {
    MenuSubFieldStateInter::fill();
    choiceSucre->initialize(Factory::TYPE_SUCRE, *this);
    choiceE10->initialize(Factory::TYPE_E10, *this);
    choiceE85->initialize(Factory::TYPE_E85, *this);
}

}  // namespace vostrane
