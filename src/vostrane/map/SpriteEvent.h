/// What the map view can tell the sprites that ask for it.
#pragma once

#include "platform/core/Event.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class SpriteEvent : public Event {
public:
    static constexpr std::string_view FRAMING = "eSpFraming";
    static constexpr std::string_view VIP_ON = "eSpVIPOn";
    static constexpr std::string_view VIP_OFF = "eSpVIPOff";

    using Event::Event;
};

}  // namespace vostrane
