/// The base of the HUD's counters: a text that redraws itself from the model when the event bus tells it to.
#pragma once

#include <string>

#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class GUIText : public GUIContainer {
public:
    using GUIContainer::GUIContainer;

    /// Writes the text only when it has changed, since writing draws a new texture.
    virtual void update();
    void unListenEvent();

protected:
    void bindSlots(Slots& slots) override;
    void added() override;

    virtual void listenEvent() {}
    virtual std::string getDisplayText() const { return {}; }

    /// For `listenEvent`: every GUIGameEvent of that type updates the counter.
    void updateOn(std::string_view eventType);

private:
    Slot<GUITextContainer> sprTxt;

    std::string _displayedText;
};

/// A counter that also has a longer wording.
class GUITextToolTiped : public GUIText {
public:
    using GUIText::GUIText;

    virtual std::string getExtendedDisplayText() const { return {}; }
};

}  // namespace vostrane
