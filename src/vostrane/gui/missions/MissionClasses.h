/// Makes the mission popups known to the GUI builder.
#pragma once

namespace vostrane {

void registerMissionClasses();

}  // namespace vostrane
