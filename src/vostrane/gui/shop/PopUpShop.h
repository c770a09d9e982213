/// The shop: four tabs, and the coins that the player has to spend.
#pragma once

#include "vostrane/gui/base/IRefreshableScreen.h"
#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"

namespace vostrane {

class PopUpShop final : public MyPopup, public IRefreshableScreen {
public:
    using MyPopup::initialize;

    /// The stock category "semence" opens the shop on the seeds, anything else on the fertilisers.
    void initialize(std::string sector) { _sector = std::move(sector); }
    void refreshView() override {}

private:
    void initializeContent() override;
    void tracking() override;
    void prepareStates(GUIContainer& content) override;

    std::string _sector;
};

class ScreenShopStates final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_ENGRAIS = "_engrais";
    static constexpr std::string_view LABEL_SEMENCES = "_semences";
    static constexpr std::string_view LABEL_MACHINES = "_machines";
    static constexpr std::string_view LABEL_TRACTEUR = "_tracteur";

    using GUILabelContainer::GUILabelContainer;

private:
    LabelList getLabelList() const override { return {LABEL_ENGRAIS, LABEL_SEMENCES, LABEL_MACHINES, LABEL_TRACTEUR}; }
};

class PopUpShop_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    void initialize(std::string_view sector);
    /// Builds ahead the tab that `initialize` will open, with its items.
    void prepareTab(std::string_view sector);
    void updateCoins();

private:
    void bindSlots(Slots& slots) override;
    void wireTab(VlemButton& button, std::string_view state);
    void openTab(VlemButton& button, std::string_view state);
    /// The tab on which the shop opens for that sector, and its button.
    std::pair<std::shared_ptr<VlemButton>, std::string_view> firstTab(std::string_view sector) const;

    Slot<VlemButton> btnSemences;
    Slot<VlemButton> btnEngrais;
    Slot<VlemButton> btnMachines;
    Slot<VlemButton> btnTracteur;
    Slot<GUITextContainer> txtCoins;
    Slot<ScreenShopStates> mcShops;
    std::weak_ptr<VlemButton> _curSelected;
};

}  // namespace vostrane
