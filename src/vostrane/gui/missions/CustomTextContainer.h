/// A node around one text.
#pragma once

#include <string>

#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

struct ToolTipedTextDatas {
    std::string current;
    /// The long form; a touch screen has nowhere to show it.
    std::string tooltip;
};

class CustomTextContainer final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    void initialize(const ToolTipedTextDatas& texts) {
        _text = texts.current;
        txt->setText(_text);
    }

    const std::string& text() const { return _text; }

private:
    void bindSlots(Slots& slots) override {
        GUIContainer::bindSlots(slots);
        slots.bind("txt", txt);
    }

    Slot<GUITextContainer> txt;
    std::string _text;
};

}  // namespace vostrane
