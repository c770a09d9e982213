/// The player's achievements: those of AchievementRules, shown as they are earned and reported to the server.
#pragma once

#include "ostrel/viral/AAchievements.h"
#include "vostrane/model/AchievementRules.h"

namespace vostrane {

class VostraneAchievements final : public AAchievements, public AchievementRules {
public:
    static VostraneAchievements& getInstance() { return singleton<VostraneAchievements>(); }

    VostraneAchievements();

    /// Reads success.xml; from now on the player's game reports its progress here.
    void initialize(const Xml& successes);

private:
    void onDirectUnlock(const AchievementDatas& achievement) override;
    void award(const AchievementDatas& achievement) override;
};

}  // namespace vostrane
