/// Tells the player who has sent which gift. The server has already put it into the stock.
#pragma once

#include "ostrel/viral/FacebookGraphUser.h"
#include "vostrane/gui/base/BorrowedPicture.h"
#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/model/GiftDatas.h"

namespace vostrane {

class GiftPopUp final : public MyPopup {
public:
    using MyPopup::initialize;

    void initialize(GiftDatas gift) { _gift = std::move(gift); }

private:
    void initializeContent() override;
    void prepareStates(GUIContainer& content) override;

    GiftDatas _gift;
};

class GiftPopUp_states final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_LOADING = "_loading";
    static constexpr std::string_view LABEL_READY = "_ready";

    using GUILabelContainer::GUILabelContainer;

private:
    LabelList getLabelList() const override { return {LABEL_LOADING, LABEL_READY}; }
};

class GiftPopUp_inter : public MyPopupInteractive {
public:
    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    void initialize(GiftDatas gift);
    /// Builds ahead the ready state, with the texts of that gift's item drawn ahead on it.
    void prepareStates(const GiftDatas& gift);
    void destroy() override;

protected:
    void bindSlots(Slots& slots) override;

    /// Shows the ready state, now that the sender's name and picture are known.
    void onFBProfileReady(const FacebookUserPtr& sender);

    /// Wires the buttons of the ready state, before anything is shown in it: whatever fails to show, the popup keeps
    /// its way out.
    virtual void initButtons();

    const GiftDatas& gift() const { return _gift; }

    /// A button of the ready state.
    VlemButton& button(std::string_view buttonName) const { return *states->label()->child<VlemButton>(buttonName); }

private:
    void showItem(GUIContainer& page);

    Slot<GiftPopUp_states> states;
    GiftDatas _gift;
    BorrowedPicture _picture;
};

}  // namespace vostrane
