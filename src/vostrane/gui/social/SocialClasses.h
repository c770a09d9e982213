/// Registers the classes of the friends bar and the gift popups.
#pragma once

namespace vostrane {

void registerSocialClasses();

}  // namespace vostrane
