/// What the server client tells the GUI event bus about its queue and its failures.
#pragma once

#include "platform/core/PayloadEvent.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class RemoteClientEvent : public PayloadEvent<> {
public:
    static constexpr std::string_view FULL_STACK = "RemoteClientEvent.FULL_STACK";
    static constexpr std::string_view EMPTY_STACK = "RemoteClientEvent.EMPTY_STACK";
    static constexpr std::string_view FAILED = "RemoteClientEvent.FAILED";
    static constexpr std::string_view CONNECTED = "RemoteClientEvent.CONNECTED";
    static constexpr std::string_view REG_ROOM = "RemoteClientEvent.REG_ROOM";
    static constexpr std::string_view UNREG_ROOM = "RemoteClientEvent.UNREG_ROOM";
    static constexpr std::string_view STOPPED = "RemoteClientEvent.STOPPED";
    static constexpr std::string_view REGISTERED = "RemoteClientEvent.REGISTERED";

    /// FAILED carries the server's own words when the server refused the call, and nothing when it could not be
    /// reached or its answer could not be read.
    using PayloadEvent::PayloadEvent;
};

}  // namespace vostrane
