#include "vostrane/gui/notices/AlertNoChoicePopUp.h"

#include "ostrel/assets/AssetJugglerMgr.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/game/StageHost.h"
#include "vostrane/meta/VostraneLocalisationInterpreter.h"
#include "vostrane/model/FieldMgr.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void AlertNoChoicePopUp::initialize(AlertMessage message) {
    labelAs<AlertNoChoicePopUp_inter>()->initialize(std::move(message));
}

void AlertNoChoicePopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("txt", txt);
}

void AlertNoChoicePopUp_inter::initialize(AlertMessage message) {
    initialize();
    _message = std::move(message);
    _interpreter = create<VostraneLocalisationInterpreter>();
    refreshText();
    if (_message.autoRefresh) AssetJugglerMgr::getInstance().mainJuggler().add(*this);
}

void AlertNoChoicePopUp_inter::advanceTime(double /*seconds*/) {
    refreshText();
}

void AlertNoChoicePopUp_inter::refreshText() {
    std::string text = _interpreter->doInterpretText(_message.txt);
    if (text == _shownText) return;
    txt->setText(text);
    _shownText = std::move(text);
}

void AlertNoChoicePopUp_inter::onClickClose() {
    if (!_message.error || !StageHost::getInstance().isInGame()) return close();
    MyProfile::getInstance().gameMgr().getField().undoFieldStep();
    PopupHost& popups = PopupHost::getInstance();
    popups.getPopupMgr().removeAll();
    popups.recoverFromError();
}

void AlertNoChoicePopUp_inter::destroy() {
    AssetJugglerMgr::getInstance().mainJuggler().remove(*this);
    MyPopupInteractive::destroy();
}

}  // namespace vostrane
