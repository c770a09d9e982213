/// A trophy still to win; selected, it tells how.
#pragma once

#include <optional>

#include "vostrane/gui/base/DecoratedButton.h"
#include "vostrane/gui/profile/ProfileModuleAchievementsEntryDatas.h"
#include "vostrane/gui/profile/TrophyFace.h"

namespace vostrane {

class ProfileModuleAchievementsEntryBtn final : public DecoratedButton {
public:
    using DecoratedButton::DecoratedButton;
    using DecoratedButton::initialize;

    void initialize(const ProfileModuleAchievementsEntryDatas& datas) {
        _achievement = datas.descr;
        redecorate();
    }

private:
    /// A place of the list that gets no achievement stays blank.
    void onBuilt() override {
        DecoratedButton::onBuilt();
        redecorate();
    }

    void decorate(GUIContainer& look) override { fillTrophyFace(look, _achievement ? &*_achievement : nullptr); }

    std::optional<AchievementDatas> _achievement;
};

}  // namespace vostrane
