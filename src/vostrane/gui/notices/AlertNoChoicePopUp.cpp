/*
 * Shows one message and, after an error in game, makes the game take the server's state again. The
 * button reaches recover directly, and hide reaches it when the alert goes in any other way. The
 * interactive part expands the message's tags once, or on each frame if the message asks for it.
 */
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"

#include <utility>

#include "ostrel/assets/AssetJugglerMgr.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/game/StageHost.h"
#include "vostrane/meta/VostraneLocalisationInterpreter.h"
#include "vostrane/model/FieldMgr.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void AlertNoChoicePopUp::initialize(AlertMessage message) {
    _isError = message.error;
    labelAs<AlertNoChoicePopUp_inter>()->initialize(std::move(message));
}

// An alert whose text could not be shown leaves at once; the game must still take the server's state again, or what
// waits on the failed call (a friend's profile, a result) would wait for ever.
void AlertNoChoicePopUp::hide() {
    // MyPopup::hide may release the last other reference to this alert, and its members are still
    // read afterwards.
    const auto keepAlive = shared(this);
    MyPopup::hide();
    if (_isError && StageHost::getInstance().isInGame()) recover();
}

void AlertNoChoicePopUp::recover() {
    // The flag is set before the work starts. Removing all popups can lead back to hide on this
    // same alert, and that nested call must find the work already taken.
    if (!std::exchange(_hasRecovered, true)) takeServerStateAgain();
}

void AlertNoChoicePopUp::takeServerStateAgain() {
    MyProfile::getInstance().gameMgr().getField().undoFieldStep();
    PopupHost& popups = PopupHost::getInstance();
    popups.getPopupMgr().removeAll();
    popups.recoverFromError();
}

void AlertNoChoicePopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("txt", txt);
}

void AlertNoChoicePopUp_inter::initialize(AlertMessage message) {
    initialize();
    _message = std::move(message);
    // The interpreter must exist before refreshText, which calls it at once.
    _interpreter = create<VostraneLocalisationInterpreter>();
    refreshText();
    if (_message.autoRefresh) AssetJugglerMgr::getInstance().mainJuggler().add(*this);
}

void AlertNoChoicePopUp_inter::advanceTime(double /*seconds*/) {
    refreshText();
}

void AlertNoChoicePopUp_inter::refreshText() {
    std::string text = _interpreter->doInterpretText(_message.txt);
    // Unchanged text is not set again, which matters when this runs on each frame. _shownText
    // starts without a value, so even an empty text is set the first time.
    if (text == _shownText) return;
    txt->setText(text);
    _shownText = std::move(text);
}

void AlertNoChoicePopUp_inter::onClickClose() {
    const auto alert = std::dynamic_pointer_cast<AlertNoChoicePopUp>(module());
    // An error alert in game is not closed here, because recover removes it along with the other
    // popups. In all other cases the button simply closes it.
    if (!_message.error || !StageHost::getInstance().isInGame() || !alert) return close();
    alert->recover();
}

void AlertNoChoicePopUp_inter::destroy() {
    AssetJugglerMgr::getInstance().mainJuggler().remove(*this);
    MyPopupInteractive::destroy();
}

}  // namespace vostrane
