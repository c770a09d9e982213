/*
 * Carries the answer from the buttons to the popup. The interactive part finds its popup through
 * module() and calls okChoice or cancelChoice on it; choose stores the answer and starts the
 * closing, and hide sends it.
 */
#include "vostrane/gui/notices/AlertPopUp.h"

namespace vostrane {

void AlertPopUp::choose(std::string_view choice) {
    _choice = choice;
    close();
}

void AlertPopUp::hide() {
    // A listener may drop the last reference to the alert, and MyPopup::hide still has to run on
    // it.
    const auto keepAlive = shared(this);
    if (_choice) dispatchEvent(AlertEvent(*_choice));
    MyPopup::hide();
}

void AlertPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("txt", txt);
    slots.bind("btnYes", btnYes);
    slots.bind("btnNo", btnNo);
}

void AlertPopUp_inter::initialize() {
    MyPopupInteractive::initialize();
    btnYes->addTappedListener({this, [this] { answer(&AlertPopUp::okChoice); }});
    btnNo->addTappedListener({this, &AlertPopUp_inter::onClickClose});
}

void AlertPopUp_inter::answer(void (AlertPopUp::*choose)()) {
    if (const auto alert = std::dynamic_pointer_cast<AlertPopUp>(module())) (*alert.*choose)();
}

}  // namespace vostrane
