/// The trophy of one achievement: still to win, won, or just won and standing in its popup.
#pragma once

#include "ostrel/gui/GUILabelContainer.h"
#include "vostrane/gui/profile/ProfileModuleAchievementsEntryDatas.h"

namespace vostrane {

/// Of all the trophies still to win, one at most is selected.
class ProfileModuleAchievementsEntry final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_NO = "_no";
    static constexpr std::string_view LABEL_POPUP = "_popup";
    static constexpr std::string_view LABEL_YES = "_yes";

    using GUILabelContainer::GUILabelContainer;
    using GUILabelContainer::initialize;

    void initialize(const ProfileModuleAchievementsEntryDatas& datas);
    void destroy() override;

private:
    LabelList getLabelList() const override { return {LABEL_NO, LABEL_POPUP, LABEL_YES}; }
};

}  // namespace vostrane
