/// A gift of beets, which the player must send to one of the three factories: nothing else closes this popup.
#pragma once

#include "vostrane/gui/social/GiftPopUp.h"

namespace vostrane {

class GiftFactoryPopUp final : public MyPopup {
public:
    using MyPopup::initialize;

    void initialize(GiftDatas gift) { _gift = std::move(gift); }

private:
    void initializeContent() override;
    void prepareStates(GUIContainer& content) override;

    GiftDatas _gift;
};

class GiftFactoryPopUp_inter final : public GiftPopUp_inter {
public:
    using GiftPopUp_inter::GiftPopUp_inter;

private:
    /// The three factories are the only ways out.
    void initButtons() override;
    void closeDialog(Event& /*request*/) override {}
    void sendTo(std::string_view factory);
};

}  // namespace vostrane
