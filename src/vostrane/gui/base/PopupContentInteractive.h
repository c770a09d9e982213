/// A popup's content with an optional close button.
#pragma once

#include "ostrel/gui/InteractiveLabel.h"
#include "ostrel/gui/VlemButton.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class PopupContentInteractive : public InteractiveLabel {
public:
    using InteractiveLabel::InteractiveLabel;

    /// An override, or an overload that takes data, calls this first.
    void initialize() override { affectPopUpBehaviours(); }

    virtual void onClickClose() { close(); }

protected:
    void bindSlots(Slots& slots) override {
        InteractiveLabel::bindSlots(slots);
        slots.bindOptional("btnClose", btnClose);
    }

    virtual void affectPopUpBehaviours() {
        if (btnClose) btnClose->addTappedListener({this, &PopupContentInteractive::onClickClose});
    }

    Slot<VlemButton> btnClose;
};

}  // namespace vostrane
