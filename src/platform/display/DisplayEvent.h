/// The notices of the GPU display list. None of them carries data, and none bubbles.
#pragma once

#include "platform/core/Event.h"

namespace platform {

class DisplayEvent : public Event {
public:
    /// Sent by every object of a subtree that reaches, or has left, the stage.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";

    /// Sent by the stage only, before the clock advances.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";

    /// Sent by the display: at its launch, and after each loss of the GPU context.
    static constexpr std::string_view CONTEXT_CREATED = "contextCreated";
    static constexpr std::string_view ROOT_CREATED = "rootCreated";

    explicit DisplayEvent(std::string_view type) : Event(type) {}
};

}  // namespace platform
