/// The base of the boxes from which the player launches a sub-field's next step.
#pragma once

#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/gui/VlemButton.h"
#include "vostrane/gui/menu/MenuSubFieldStateType.h"
#include "vostrane/map/Tractor.h"

namespace vostrane {

/// It shows the step's name and its vehicles.
class MenuSubFieldStateInter : public MenuSubFieldStateType {
public:
    using MenuSubFieldStateType::MenuSubFieldStateType;

    void destroy() override;

protected:
    void bindSlots(Slots& slots) override;
    void fill() override;

    /// Closes the menu, then gives the order.
    void order(const FieldChoiceDatas& choice, bool reset = false);

private:
    Slot<VlemButton> btnClose;
    Slot<GUIContainer> mcPicto;
    Slot<GUITextContainer> mcTitle;

    Tractor _vehicles;
};

}  // namespace vostrane
