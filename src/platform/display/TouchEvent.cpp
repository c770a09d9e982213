#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObject.h"

namespace platform {

DisplayObject* TouchEvent::touched() const {
    return dynamic_cast<DisplayObject*>(target());
}

const Touch* TouchEvent::touchOn(const DisplayObject& object) const {
    // A listener further down may have taken the object touched out of the tree already.
    const bool concerned = currentTarget() == &object || (touched() && touched()->isWithin(object));
    return concerned ? &touch : nullptr;
}

}  // namespace platform
