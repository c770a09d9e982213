/// The events of GUI nodes and of their managers.
#pragma once

#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/core/Event.h"
#include "platform/core/Value.h"

namespace ostrel {

struct GUIMgrEvent : Event {
    static constexpr std::string_view CREATION_COMPLETE = "GUIMgrEvent.CREATION_COMPLETE";
    static constexpr std::string_view CREATION_ERROR = "GUIMgrEvent.CREATION_ERROR";

    using Event::Event;
};

struct GUIContainerEvent : Event {
    static constexpr std::string_view DESTROY = "GUIContainerEvent.DESTROY";

    using Event::Event;
};

struct ModuleEvent : Event {
    /// Sent to a module to make it close.
    static constexpr std::string_view DOCLOSE = "ModuleEvent.DOCLOSE";
    /// Sent by a popup or a screen that has finished closing.
    static constexpr std::string_view CLOSE = "ModuleEvent.CLOSE";

    using Event::Event;
};

struct TransitionLabelEvent : Event {
    static constexpr std::string_view START = "TransitionLabelEvent.START";
    static constexpr std::string_view PROGRESS = "TransitionLabelEvent.PROGRESS";
    static constexpr std::string_view END = "TransitionLabelEvent.END";

    explicit TransitionLabelEvent(std::string_view type, Value details = {})
        : Event(type), description(std::move(details)) {}

    Value description;
};

struct PopUpMgrEvent : Event {
    static constexpr std::string_view MODAL_ON = "PopUpMgrEvent.MODAL_ON";
    static constexpr std::string_view MODAL_OFF = "PopUpMgrEvent.MODAL_OFF";

    using Event::Event;
};

/// The answer to a yes/no alert, sent on the alert just before it reports its closing.
struct AlertEvent : Event {
    static constexpr std::string_view CHOICE_OK = "AlertEvent.CHOICE_OK";
    static constexpr std::string_view CHOICE = CHOICE_OK;
    static constexpr std::string_view CHOICE_CANCEL = "AlertEvent.CHOICE_CANCEL";

    explicit AlertEvent(std::string_view type, std::string chosen = {}) : Event(type), choice(std::move(chosen)) {}

    std::string choice;
};

}  // namespace ostrel
