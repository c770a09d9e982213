/// One finger, or the mouse, at one moment.
#pragma once

#include "platform/core/Shapes.h"

namespace platform {

class DisplayObject;

enum class TouchPhase {
    /// The mouse moves with no button down.
    Hover,
    Began,
    Moved,
    Ended,
    /// Something came over the object that the finger landed on and took the finger: no tap, and nothing more from
    /// it reaches that object.
    Cancelled,
};

struct Touch {
    static constexpr int MOUSE_ID = 0;

    int id = MOUSE_ID;
    TouchPhase phase = TouchPhase::Hover;
    /// In the stage's pixels.
    Point position;
    Point previousPosition;

    /// The position in an object's own coordinates.
    Point locationIn(const DisplayObject& space) const;
};

}  // namespace platform
