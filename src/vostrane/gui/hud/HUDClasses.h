/// Makes the head-up display and its counters known to the GUI builder.
#pragma once

namespace vostrane {

void registerHUDClasses();

}  // namespace vostrane
