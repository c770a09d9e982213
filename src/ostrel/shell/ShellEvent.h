/// The events of the start-up chain.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/core/Event.h"

namespace ostrel {

/// The chain ends with LOADED_ASSETS, LOADED_DATAS and READY, in this order and within one call.
class ShellEvent : public Event {
public:
    static constexpr std::string_view LOADED_ASSETS = "ShellEvent.LOADED_ASSETS";
    static constexpr std::string_view FB_PROFILE_LOADED = "ShellEvent.FB_PROFILE_LOADED";
    static constexpr std::string_view FB_FRIENDS_DATAS_LOADED = "ShellEvent.FB_DATAS_LOADED";
    static constexpr std::string_view LOADED_DATAS = "ShellEvent.LOADED_DATAS";
    static constexpr std::string_view READY = "ShellEvent.READY";

    using Event::Event;
};

/// For a subclass that adds a plug-in stage to the chain.
class PluginMgrEvent : public Event {
public:
    static constexpr std::string_view ALL_READY = "all_ready";

    using Event::Event;
};

}  // namespace ostrel
