/*
 * Listens for CLOSE_DIALOG on the event bus and closes the popup that holds this content, provided
 * the content is ready.
 */
#include "vostrane/gui/base/MyPopupInteractive.h"

#include "ostrel/gui/Module.h"
#include "ostrel/system/GUIDispatcher.h"
#include "vostrane/model/GUIGameEvent.h"

namespace vostrane {

void MyPopupInteractive::initialize() {
    PopupContentInteractive::initialize();
    _isReady = true;
}

void MyPopupInteractive::affectPopUpBehaviours() {
    PopupContentInteractive::affectPopUpBehaviours();
    GUIDispatcher::getInstance().addEventListener(GUIGameEvent::CLOSE_DIALOG, this, &MyPopupInteractive::closeDialog);
}

void MyPopupInteractive::closeDialog(Event& request) {
    // Stopped before the readiness check, so a content that is still waiting uses up the request
    // without closing.
    request.stopImmediatePropagation();
    if (const auto popup = module(); popup && _isReady) popup->close();
}

}  // namespace vostrane
