/*
 * Passes the classes of the profile screens to the GUI registration template, grouped from the
 * popups down to the pages of a tab. Only concrete classes are listed.
 */
#include "vostrane/gui/profile/ProfileClasses.h"

#include "vostrane/gui/base/GameGUIClasses.h"
#include "vostrane/gui/profile/PopUpMyProfile.h"
#include "vostrane/gui/profile/PopUpProfile.h"
#include "vostrane/gui/profile/ProfileModuleAchievements.h"
#include "vostrane/gui/profile/ProfileModuleAchievementsEntryBtn.h"
#include "vostrane/gui/profile/ProfileModuleAchievementsEntryYes.h"
#include "vostrane/gui/profile/ProfileModuleInfos.h"
#include "vostrane/gui/profile/ProfileModuleInfosPage.h"

namespace vostrane {

void registerProfileClasses() {
    registerGameGUIClasses<PopUpMyProfile, PopUpMyProfile_inter>();
    // This popup brings a states container because it has a loading look; the player's own profile
    // has none.
    registerGameGUIClasses<PopUpProfile, PopUpProfile_inter, PopUpProfile_inter_states>();
    registerGameGUIClasses<ProfileModule, ProfileModule_states>();
    registerGameGUIClasses<ProfileModuleAchievements, ProfileModuleAchievementsEntry>();
    registerGameGUIClasses<ProfileModuleAchievementsEntryBtn, ProfileModuleAchievementsEntryYes>();
    registerGameGUIClasses<ProfileModuleInfos, ProfileModulePageContainer>();
    // Their base, ProfileModuleInfosPage, is left out: its initialize is pure virtual, so it
    // cannot be instantiated.
    registerGameGUIClasses<ProfileModuleInfosPageOne, ProfileModuleInfosPageTwo>();
}

}  // namespace vostrane
