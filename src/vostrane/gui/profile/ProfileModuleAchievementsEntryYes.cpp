/*
 * Fills the look of a won trophy and hides its share button, which enableShare then brings back
 * for the owner. A tap on it publishes the achievement kept from initialize.
 */
#include "vostrane/gui/profile/ProfileModuleAchievementsEntryYes.h"

#include "vostrane/game/SocialHost.h"
#include "vostrane/gui/profile/TrophyFace.h"

namespace vostrane {

void ProfileModuleAchievementsEntryYes::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("btnShare", btnShare);
}

void ProfileModuleAchievementsEntryYes::initialize(const ProfileModuleAchievementsEntryDatas& datas) {
    // A copy, because the tap comes long after the caller's data may have gone.
    _achievement = datas.descr;
    btnShare->setVisible(false);
    fillTrophyFace(*this, &datas.descr);
}

void ProfileModuleAchievementsEntryYes::enableShare() {
    btnShare->setVisible(true);
    btnShare->addTappedListener({this, &ProfileModuleAchievementsEntryYes::share});
}

void ProfileModuleAchievementsEntryYes::share() {
    if (_achievement) SocialHost::getInstance().publishSuccess(_achievement->id(), _achievement->name());
}

}  // namespace vostrane
