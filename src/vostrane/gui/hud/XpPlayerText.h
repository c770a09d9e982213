/// The HUD's experience counter, over the gauge of the way to the next level.
#pragma once

#include "vostrane/gui/hud/GUIText.h"

namespace vostrane {

/// The level event follows the experience event, so the gain that reaches the last level still shows as a number.
class XpPlayerText final : public GUIText {
public:
    using GUIText::GUIText;

    void update() override;

private:
    void bindSlots(Slots& slots) override;
    void added() override;
    void listenEvent() override;
    std::string getDisplayText() const override;
    void checkLevelState();

    Slot<GUIContainer> mcBar;

    bool _isMax = false;
};

}  // namespace vostrane
