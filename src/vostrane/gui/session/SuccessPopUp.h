/// Shows the trophy of an achievement that has been won, with its reward, and offers to share it.
#pragma once

#include <optional>

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/model/AchievementDatas.h"

namespace vostrane {

class ProfileModuleAchievementsEntry;

class SuccessPopUp final : public MyPopup {
public:
    using MyPopup::initialize;
    void initialize(const AchievementDatas& achievement) { _achievement = achievement; }

private:
    void initializeContent() override;
    void prepareStates(GUIContainer& content) override;

    std::optional<AchievementDatas> _achievement;
};

class SuccessPopUp_inter final : public MyPopupInteractive {
public:
    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    void initialize(const AchievementDatas& achievement);
    /// Has the texts that `initialize` gives drawn ahead, the trophy's with them, without showing them.
    void expectTexts(const AchievementDatas& achievement);

private:
    void bindSlots(Slots& slots) override;
    /// The texts that show the achievement, for both.
    void giveTexts(const AchievementDatas& achievement, TextUse use);
    void showTrophy(const AchievementDatas& achievement);
    /// The trophy in the template's place, which shows nothing until it is given its achievement.
    ProfileModuleAchievementsEntry& placeTrophy();
    void publish(const AchievementDatas& achievement);

    Slot<GUITextContainer> txtGains;
    Slot<GUITextContainer> txtInfos;
    Slot<VlemButton> btnPublish;
    Slot<GUIContainer> mcTemplate;
    std::shared_ptr<ProfileModuleAchievementsEntry> _trophy;
};

}  // namespace vostrane
