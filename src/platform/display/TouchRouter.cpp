#include "platform/display/TouchRouter.h"

#include <utility>

#include "platform/display/Stage.h"
#include "platform/display/TextInput.h"
#include "platform/display/TouchEvent.h"

namespace platform {

void TouchRouter::route(int id, TouchPhase phase, Point position) {
    switch (phase) {
        case TouchPhase::Hover:
            _stage.hitTest(position, true)->dispatchEvent(TouchEvent({id, phase, position, position}));
            break;
        case TouchPhase::Began: begin(id, position); break;
        case TouchPhase::Moved:
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: follow(id, phase, position); break;
    }
}

void TouchRouter::takeFingers() {
    for (const auto& [id, finger] : std::exchange(_fingers, {})) {
        deepestInPlace(finger.lineage)
            .dispatchEvent(TouchEvent({id, TouchPhase::Cancelled, finger.position, finger.position}));
    }
}

void TouchRouter::begin(int id, Point position) {
    const auto touched = shared(_stage.hitTest(position, true));
    Lineage lineage;
    for (DisplayObject* node = touched.get(); node && node != &_stage; node = node->parent()) {
        lineage.insert(lineage.begin(), shared(node));
    }
    _fingers[id] = {lineage, position};
    _stage.setFocus(std::dynamic_pointer_cast<TextInput>(touched));
    deepestInPlace(lineage).dispatchEvent(TouchEvent({id, TouchPhase::Began, position, position}));
}

namespace {

/// As the hit test for touches sees it.
bool takesTouches(const DisplayObject& object) {
    for (const DisplayObject* node = &object; node; node = node->parent()) {
        if (!node->visible() || !node->touchable()) return false;
    }
    return true;
}

}  // namespace

// A finger that ends on an object that has stopped taking touches since it landed, as a popup does once it begins to
// close, is taken rather than tapping it.
void TouchRouter::follow(int id, TouchPhase phase, Point position) {
    const auto finger = _fingers.find(id);
    if (finger == _fingers.end()) return;
    DisplayObject& touched = deepestInPlace(finger->second.lineage);
    if (phase == TouchPhase::Ended && !takesTouches(touched)) phase = TouchPhase::Cancelled;
    const Point previous = std::exchange(finger->second.position, position);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) _fingers.erase(finger);
    touched.dispatchEvent(TouchEvent({id, phase, position, previous}));
}

/// Being on the stage is not enough: a pooled picture may by now be showing somewhere else.
DisplayObject& TouchRouter::deepestInPlace(const Lineage& lineage) const {
    DisplayObject* deepest = &_stage;
    for (const auto& link : lineage) {
        const auto node = link.lock();
        if (!node || node->parent() != deepest) break;
        deepest = node.get();
    }
    return *deepest;
}

}  // namespace platform
