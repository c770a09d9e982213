/// Registers every class that the game's layouts name.
#pragma once

namespace vostrane {

void registerAllGUIClasses();

}  // namespace vostrane
