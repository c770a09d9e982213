/// Makes the alerts and notices known to the GUI builder.
#pragma once

namespace vostrane {

void registerNoticeClasses();

}  // namespace vostrane
