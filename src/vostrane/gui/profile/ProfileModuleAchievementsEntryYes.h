/// A trophy that has been won. Its owner may share it.
#pragma once

#include <optional>

#include "ostrel/gui/VlemButton.h"
#include "vostrane/gui/profile/ProfileModuleAchievementsEntryDatas.h"

namespace vostrane {

class ProfileModuleAchievementsEntryYes final : public GUIContainer {
public:
    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    void initialize(const ProfileModuleAchievementsEntryDatas& datas);

    /// After `initialize`.
    void enableShare();

private:
    void bindSlots(Slots& slots) override;
    void share();

    Slot<VlemButton> btnShare;
    std::optional<AchievementDatas> _achievement;
};

}  // namespace vostrane
