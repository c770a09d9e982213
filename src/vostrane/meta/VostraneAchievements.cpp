#include "vostrane/meta/VostraneAchievements.h"

#include "platform/core/EventLoop.h"
#include "vostrane/meta/MetaHost.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace vostrane {

VostraneAchievements::VostraneAchievements() : AchievementRules(MyProfile::getInstance()) {}

void VostraneAchievements::initialize(const Xml& successes) {
    readCatalogue(successes);
    profile().setAchievements(shared(this));
}

void VostraneAchievements::onDirectUnlock(const AchievementDatas& achievement) {
    RemoteClient::getInstance().call(RemoteClientMethods::DIRECT_ACHIEVEMENT_UNLOCK, achievement.id());
}

void VostraneAchievements::award(const AchievementDatas& achievement) {
    profile().gainSuccess(achievement.id(), achievement.gains());
    if (!achievement.isTutorial()) {
        MetaHost::getInstance().addAchievementPopUp(achievement);
    } else if (achievement.isDisplayable()) {
        // The popup's class is named by a data file: an unknown one must not stop the farm in the middle of a tick.
        guard([&] { MetaHost::getInstance().addSuccessTuto(achievement); });
    }
}

}  // namespace vostrane
