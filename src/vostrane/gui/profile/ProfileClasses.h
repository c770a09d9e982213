/// Registers the classes of the profile popups.
#pragma once

namespace vostrane {

void registerProfileClasses();

}  // namespace vostrane
