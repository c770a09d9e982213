/*
 * Keeps one line of text in step with the latest string id, whether the id comes before or after
 * the popup's content is ready. An early id waits in the popup and is replayed at the end of
 * content setup; a later one goes straight to the label.
 */
#include "vostrane/gui/notices/PopupLoadLevel.h"

#include "ostrel/lang/ExtendedLocale.h"

namespace vostrane {

void PopupLoadLevel::showMessage(std::string key) {
    _messageKey = std::move(key);
    // The engine still holds the popup after it has been removed.
    const auto notice = std::dynamic_pointer_cast<PopupLoadLevel_inter>(label());
    if (notice && _isInteractive) notice->showMessage(*_messageKey);
}

void PopupLoadLevel::initializeContent() {
    MyPopup::initializeContent();
    // Raised before the replay below, because showMessage writes to the label only when this flag
    // is set.
    _isInteractive = true;
    if (_messageKey) showMessage(*_messageKey);
}

void PopupLoadLevel_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("mcLoadMessage", mcLoadMessage);
}

void PopupLoadLevel_inter::initialize() {
    MyPopupInteractive::initialize();
    mcLoadMessage->setText("");
}

void PopupLoadLevel_inter::showMessage(std::string_view key) {
    mcLoadMessage->setText(ExtendedLocale::text(key));
}

}  // namespace vostrane
