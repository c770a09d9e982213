/// Tells the interface, through the GUIDispatcher, that something it shows has changed.
#pragma once

#include "platform/core/PayloadEvent.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class GUIGameEvent : public PayloadEvent<> {
public:
    static constexpr std::string_view UPDATE_COINS = "GUIGameEvent.UPDATE_COINS";
    static constexpr std::string_view UPDATE_TICKET = "GUIGameEvent.UPDATE_TICKET";
    static constexpr std::string_view CLOSE_DIALOG = "GUIGameEvent.CLOSE_DIALOG";
    static constexpr std::string_view NEW_QUIZZ = "GUIGameEvent.NEW_QUIZZ";
    static constexpr std::string_view HIDE_HOME_CHECKBOX = "GUIGameEvent.HIDE_HOME_CHECKBOX";
    static constexpr std::string_view UPDATE_ETHANOL85 = "GUIGameEvent.UPDATE_ETHANOL85";
    static constexpr std::string_view UPDATE_ETHANOL10 = "GUIGameEvent.UPDATE_ETHANOL10";
    static constexpr std::string_view UPDATE_SUGAR = "GUIGameEvent.UPDATE_SUGAR";
    static constexpr std::string_view UPDATE_XP_PLAYER = "GUIGameEvent.UPDATE_XP_PLAYER";
    static constexpr std::string_view UPDATE_LVL_PLAYER = "GUIGameEvent.UPDATE_LVL_PLAYER";
    static constexpr std::string_view NEW_MISSION = "GUIGameEvent.NEW_MISSION";

    /// `datas` is the new count for UPDATE_COINS and UPDATE_TICKET, else null.
    using PayloadEvent::PayloadEvent;
};

}  // namespace vostrane
