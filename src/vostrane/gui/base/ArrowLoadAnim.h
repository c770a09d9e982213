/// A spinner: it makes half a turn a second while it is on the stage.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "platform/display/Animatable.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class ArrowLoadAnim final : public GUIContainer, public Animatable {
public:
    using GUIContainer::GUIContainer;

    void advanceTime(double seconds) override;

private:
    void added() override;
};

}  // namespace vostrane
