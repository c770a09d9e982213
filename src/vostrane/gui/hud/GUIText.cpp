/*
 * Subscribes a counter when it is added, then lets each event rebuild its text and write it if it
 * differs from the last one written.
 */
#include "vostrane/gui/hud/GUIText.h"

#include "ostrel/system/GUIDispatcher.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void GUIText::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("sprTxt", sprTxt);
}

void GUIText::added() {
    GUIContainer::added();
    listenEvent();
    // The counters read the profile for their text, so before it is initialized the first draw is
    // left to an event.
    if (MyProfile::getInstance().initialized()) update();
}

void GUIText::updateOn(std::string_view eventType) {
    GUIDispatcher::getInstance().addEventListener(eventType, this, &GUIText::update);
}

void GUIText::unListenEvent() {
    GUIDispatcher::getInstance().removeEventListeners(this);
}

void GUIText::update() {
    std::string text = getDisplayText();
    if (text == _displayedText) return;
    sprTxt->setText(text);
    _displayedText = std::move(text);
}

}  // namespace vostrane
