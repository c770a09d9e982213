/// A container that takes the touches on its children as touches on itself, unless told otherwise.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/display/Sprite.h"

namespace ostrel {

class InteractiveSprite : public Sprite {
public:
    /// What instances made from now on start with; false at first.
    static void setDefaultTouchChildren(bool touchChildren);

    /// Named "isinstance" and a running number.
    InteractiveSprite();

    bool touchChildren() const { return _touchChildren; }
    void setTouchChildren(bool touchChildren) { _touchChildren = touchChildren; }

    DisplayObject* hitTest(Point point, bool forTouch = false) override;

private:
    bool _touchChildren;
};

}  // namespace ostrel
