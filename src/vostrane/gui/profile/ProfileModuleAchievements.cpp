/*
 * Matches achievements to trophy places by their index in the list, and tells each place whether
 * the profile has won its achievement.
 */
#include "vostrane/gui/profile/ProfileModuleAchievements.h"

#include "vostrane/meta/VostraneAchievements.h"
#include "vostrane/model/Profile.h"

namespace vostrane {

void ProfileModuleAchievements::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("mcPos", mcPos);
}

void ProfileModuleAchievements::initialize(const ProfileModuleDatas& datas) {
    const auto& achievements = VostraneAchievements::getInstance().getListAchievementDatas();
    // The shorter of the two lengths wins: with 7 achievements for 10 places, places 7 to 9 are
    // not initialized here.
    for (std::size_t place = 0; place < std::min(TROPHY_COUNT, achievements.size()); ++place) {
        const AchievementDatas& achievement = achievements[place];
        const bool isWon = datas.profile->records().hasSuccess(achievement.id());
        mcPos[place]->initialize({.descr = achievement, .isWon = isWon, .isMe = datas.isMe});
    }
}

}  // namespace vostrane
