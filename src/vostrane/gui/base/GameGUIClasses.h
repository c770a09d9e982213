/// Registers node classes under the names that the game's layouts give them.
#pragma once

#include <fmt/core.h>

#include "ostrel/gui/GUIClasses.h"
#include "vostrane/Namespace.h"

namespace vostrane {

inline constexpr std::string_view GAME_GUI_PACKAGE = "net.korvel.vostrane.gui";

/// `class=Shop` in a layout is "net.korvel.vostrane.gui.Shop".
template <class... Nodes>
void registerGameGUIClasses() {
    registerGUIClasses<Nodes...>(GAME_GUI_PACKAGE);
}

/// The name under which `registerGameGUIClasses` puts the class.
template <class Node>
std::string gameGUIClassName() {
    return fmt::format("{}.{}", GAME_GUI_PACKAGE, className(typeid(Node)));
}

void registerBaseGUIClasses();

}  // namespace vostrane
