/// The events of the sound registry, its groups, its sounds and their channels.
#pragma once

#include <memory>

#include "ostrel/Namespace.h"
#include "platform/core/Event.h"

namespace ostrel {

class SoundChannelMgr;

class SoundEvent : public Event {
public:
    using Event::Event;

    std::string description;
};

class SoundManagerEvent : public SoundEvent {
public:
    /// The description is read and the groups are built. COMPLETE tells that sounds have been added.
    static constexpr std::string_view ON_READY = "ON_READY";
    static constexpr std::string_view ERROR = "error";

    using SoundEvent::SoundEvent;
};

class SoundGroupEvent : public SoundEvent {
public:
    static constexpr std::string_view UPDATE_VOLUME = "update_volume";
    static constexpr std::string_view STOP = "stop";

    using SoundEvent::SoundEvent;
};

class SoundChannelMgrEvent : public SoundEvent {
public:
    static constexpr std::string_view STOP = "stop";

    using SoundEvent::SoundEvent;
};

class VlemSoundEvent : public SoundEvent {
public:
    static constexpr std::string_view FADING_COMPLETE = "fading_complete";
    static constexpr std::string_view SWITCHING_COMPLETE = "switching_complete";
    static constexpr std::string_view STARTING = "starting";

    using SoundEvent::SoundEvent;

    /// With COMPLETE, the channel that played to its end.
    std::shared_ptr<SoundChannelMgr> channel;
};

}  // namespace ostrel
