/// One change of one touch. It is sent by the object touched and bubbles up to the stage.
#pragma once

#include "platform/core/Event.h"
#include "platform/display/Touch.h"

namespace platform {

/// A touch stays with the object on which it began, wherever it moves. When that object leaves its place in the
/// tree, the rest of the touch goes to its nearest ancestor that has not.
class TouchEvent : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(const Touch& changed) : Event(TOUCH, true), touch(changed) {}

    /// The object touched; during the dispatch only.
    DisplayObject* touched() const;

    /// The touch, when it concerns `object` or something below it.
    const Touch* touchOn(const DisplayObject& object) const;

    Touch touch;
};

}  // namespace platform
