/// The box of a step that has been ordered and waits for its vehicles.
#pragma once

#include "ostrel/assets/AssetInstance.h"
#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/gui/menu/MenuSubFieldStateType.h"
#include "vostrane/model/GameTexts.h"

namespace vostrane {

// Unlike the progress box it is no `MenuInGameStateUpdate`, so what `fill` writes stays as it is.
class MenuSubFieldStateWaiting final : public MenuSubFieldStateType {
public:
    using MenuSubFieldStateType::MenuSubFieldStateType;

private:
    void bindSlots(Slots& slots) override {
        MenuSubFieldStateType::bindSlots(slots);
        slots.bind("progressBar", progressBar);
        slots.bind("txtWaiting", txtWaiting);
        slots.bind("txtMsg", txtMsg);
    }

    void fill() override {
        txtMsg->setText(localise("IDS_ACTION_WAITING", &field()));
        // A fixed text: nothing here reads the sub-field's progress.
        txtWaiting->setText("0%");
        // Keeps the bar's animation from playing on while the text beside it stays at 0%.
        progressBar->getAsset()->pause();
    }

    Slot<GUIContainer> progressBar;
    Slot<GUITextContainer> txtWaiting;
    Slot<GUITextContainer> txtMsg;
};

}  // namespace vostrane
