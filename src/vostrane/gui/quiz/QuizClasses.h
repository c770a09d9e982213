/// Makes the screens of the quiz and of the promotional codes known to the GUI builder.
#pragma once

namespace vostrane {

void registerQuizClasses();

}  // namespace vostrane
