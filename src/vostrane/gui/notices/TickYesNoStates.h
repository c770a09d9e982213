/// A tick or a cross; the cross shows at first.
#pragma once

#include "ostrel/gui/GUILabelContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class TickYesNoStates final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_TICK_NO = "_no";
    static constexpr std::string_view LABEL_TICK_YES = "_yes";

    using GUILabelContainer::GUILabelContainer;

    void setTicked(bool ticked) { switchLabel(ticked ? LABEL_TICK_YES : LABEL_TICK_NO); }

private:
    LabelList getLabelList() const override { return {LABEL_TICK_NO, LABEL_TICK_YES}; }
};

}  // namespace vostrane
