/// The inside of both profile popups: a tab of statistics and a tab of achievements.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/gui/profile/ProfileModuleDatas.h"

namespace vostrane {

class ProfileModule_states final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_ACHIEVEMENTS = "_achievements";
    static constexpr std::string_view LABEL_INFOS = "_infos";

    using GUILabelContainer::GUILabelContainer;

private:
    /// The statistics first: both profiles open on them, so the content built to measure a profile or ahead of its
    /// data is the tab that it will show, and the trophies are built only when their tab is asked for.
    LabelList getLabelList() const override { return {LABEL_INFOS, LABEL_ACHIEVEMENTS}; }
};

class ProfileModule final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    /// Opens the statistics. `onClose` answers the close button.
    void initialize(ProfileModuleDatas datas, Callback<> onClose);
    /// Builds the statistics and their selected tab ahead, for `initialize`.
    void prepareStatistics();

private:
    void bindSlots(Slots& slots) override;
    void onBuilt() override;
    void showStatistics();
    void showAchievements();

    Slot<ProfileModule_states> states;
    Slot<VlemButton> btnClose;
    Slot<VlemButton> btnStat;
    Slot<VlemButton> btnSuccess;
    ProfileModuleDatas _datas;
};

}  // namespace vostrane
