/// Makes the popups that greet and reward the player, the tutorial and the credits known to the GUI builder.
#pragma once

namespace vostrane {

void registerSessionClasses();

}  // namespace vostrane
