/// The box of a step that is running: a bar and a percentage.
#pragma once

#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/gui/menu/MenuSubFieldStateType.h"

namespace vostrane {

class MenuSubFieldStateProgress final : public MenuSubFieldStateType, public MenuInGameStateUpdate {
public:
    using MenuSubFieldStateType::MenuSubFieldStateType;

    /// Closes the menu once the step is over.
    void update() override;

private:
    void bindSlots(Slots& slots) override;
    void fill() override;

    Slot<GUIContainer> progressBar;
    Slot<GUITextContainer> txtProgress;

    int _shownPercentage = 0;
};

}  // namespace vostrane
