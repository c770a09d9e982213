/// The production box of a factory: its speed, the beets that wait and what it has made.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/gui/menu/MenuFactoryState.h"

namespace vostrane {

class MenuFactoryStateProgress final : public MenuFactoryState, public MenuInGameStateUpdate {
public:
    using MenuFactoryState::MenuFactoryState;

    void update() override;

private:
    void bindSlots(Slots& slots) override;
    void fill(const Factory& factory) override;
    void showActivity(bool isWorking);
    void offerUpgrade();

    Slot<VlemButton> btnUpgrade;
    Slot<GUITextContainer> txtRend;
    Slot<GUITextContainer> txtBetteraves;
    Slot<GUITextContainer> txtProduct;
    Slot<GUITextContainer> txtInProgress;
    Slot<GUITextContainer> txtWaiting;
    Slot<GUIContainer> mcInProgress;
    Slot<GUIContainer> mcWaiting;
};

}  // namespace vostrane
