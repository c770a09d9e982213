/// Makes the shop and the coins popup known to the GUI builder.
#pragma once

namespace vostrane {

void registerShopClasses();

}  // namespace vostrane
