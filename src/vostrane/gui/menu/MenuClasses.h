/// Makes the context menu and its state boxes known to the GUI builder.
#pragma once

namespace vostrane {

void registerMenuClasses();

}  // namespace vostrane
