/// The gift menu: the player picks one of six gifts and sends it to friends.
#pragma once

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/gui/social/BtnGift.h"

namespace vostrane {

class GiftMenuPopUp final : public MyPopup {
private:
    void initializeContent() override;
    void prepareStates(GUIContainer& content) override;
    void tracking() override;
};

class GiftMenuPopUp_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::MyPopupInteractive;

    void initialize() override;
    /// Builds ahead the states that `initialize` switches the buttons to, with the texts of their items.
    void prepareStates();

    /// The server has stored the gifts just sent. The player is told even when the menu has gone by then.
    static void onConfirmSent();

private:
    void bindSlots(Slots& slots) override;
    /// Each button with the item that it offers at the player's level; a catalogue may lack one of the six.
    std::vector<std::pair<BtnGift*, std::optional<ItemDesc>>> gifts() const;
    void stock(BtnGift& button, const std::optional<ItemDesc>& item);
    void choose(BtnGift& button);
    void offer();

    Slot<BtnGift> mcSemence;
    Slot<BtnGift> mcEngrais;
    Slot<BtnGift> mcBetterave;
    Slot<BtnGift> mcSugar;
    Slot<BtnGift> mcE10;
    Slot<BtnGift> mcE85;
    Slot<VlemButton> btnOffer;
    std::shared_ptr<BtnGift> _curSelected;
};

}  // namespace vostrane
