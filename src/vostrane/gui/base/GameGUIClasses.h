/// Registers node classes under the names that the game's layouts give them.
#pragma once

#include "ostrel/gui/GUIClasses.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// `class=Shop` in a layout is "net.korvel.vostrane.gui.Shop".
template <class... Nodes>
void registerGameGUIClasses() {
    registerGUIClasses<Nodes...>("net.korvel.vostrane.gui");
}

void registerBaseGUIClasses();

}  // namespace vostrane
