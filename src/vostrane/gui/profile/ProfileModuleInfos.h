/// The statistics tab of a profile: its pages and the two buttons that turn them.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class Profile;

class ProfileModulePageContainer final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_PAGE1 = "_page01";
    static constexpr std::string_view LABEL_PAGE2 = "_page02";

    using GUILabelContainer::GUILabelContainer;

private:
    LabelList getLabelList() const override { return {LABEL_PAGE1, LABEL_PAGE2}; }
};

class ProfileModuleInfos final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    /// The profile must outlive the tab.
    void initialize(const Profile& profile);

private:
    static constexpr int FIRST_PAGE = 1;

    void bindSlots(Slots& slots) override;
    void showPage(int page);

    Slot<ProfileModulePageContainer> states;
    Slot<VlemButton> btnPrev;
    Slot<VlemButton> btnNext;
    const Profile* _profile = nullptr;
    int _page = FIRST_PAGE;
};

}  // namespace vostrane
