/// The trophies tab of a profile: the first ten achievements, won or still to win.
#pragma once

#include <array>

#include "vostrane/gui/profile/ProfileModuleAchievementsEntry.h"
#include "vostrane/gui/profile/ProfileModuleDatas.h"
#include "vostrane/model/AchievementRules.h"

namespace vostrane {

class ProfileModuleAchievements final : public GUIContainer {
public:
    static constexpr std::size_t TROPHY_COUNT = AchievementRules::LISTED_PLACES;

    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    void initialize(const ProfileModuleDatas& datas);

private:
    void bindSlots(Slots& slots) override;

    std::array<Slot<ProfileModuleAchievementsEntry>, TROPHY_COUNT> mcPos;
};

}  // namespace vostrane
