/// The tickets area of the coins popup, in its two variants.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/Namespace.h"

namespace vostrane {

// Declares the tickets area: a container that can wear an Android or an IOS look, and the module
// that shows the price and sells the ticket. The container only names its looks; the button and
// the text belong to the module.
class TicketsModuleContainer final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_ANDROID = "Android";
    static constexpr std::string_view LABEL_IOS = "IOS";

    using GUILabelContainer::GUILabelContainer;

private:
    LabelList getLabelList() const override { return {LABEL_ANDROID, LABEL_IOS}; }
};

class TicketsBuyModule final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;

    void initialize() override;

private:
    void bindSlots(Slots& slots) override;

    Slot<VlemButton> btnTickets;
    Slot<GUITextContainer> txtPrice;
};

}  // namespace vostrane
