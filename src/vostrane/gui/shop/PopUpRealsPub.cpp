/*
 * Turns the insert through its rotating messages by counting down the seconds of the current one.
 */
#include "vostrane/gui/shop/PopUpRealsPub.h"

namespace vostrane {

void PopUpRealsPub::advance(double seconds) {
    if (_message == 0) return;
    _secondsLeft -= seconds;
    // From message 3, 3 % 3 + 1 gives 1, so the fixed message 0 never returns.
    if (_secondsLeft <= 0) showMessage(_message % ENCART_MSG_NUMBER + 1);
}

void PopUpRealsPub::showMessage(std::size_t index) {
    _message = index;
    // The last message stays 5 + 15 = 20 seconds.
    _secondsLeft = ENCART_DELAY + (index == ENCART_MSG_NUMBER ? ENCART_RESET : 0);
    switchLabel(getLabelList()[index]);
}

}  // namespace vostrane
