/*
 * Queues what a session has to tell the player, in a fixed order: welcome, daily gain,
 * achievements, gifts, then ended missions. The daily gain and the gifts are separate functions
 * because a profile refresh during the game shows them too.
 */
#include "vostrane/shell/SessionPopUps.h"

#include "ostrel/system/UtilsDevice.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/gui/session/GainDailyPopUp.h"
#include "vostrane/gui/session/GainWelcomePopUp.h"
#include "vostrane/gui/session/WelcomePopUp.h"
#include "vostrane/gui/social/GiftFactoryPopUp.h"
#include "vostrane/meta/GiftsMgr.h"
#include "vostrane/meta/MetaHost.h"
#include "vostrane/meta/VostraneAchievements.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane::SessionPopUps {

void showSessionsGainsPopUp(PopupHost& popups) {
    MyProfile& profile = MyProfile::getInstance();
    // The welcome and its gain belong to the first session alone; a count of 2 starts with the
    // daily gain.
    if (profile.records().getNbSessions() == 1) {
        popups.addPopUp(create<WelcomePopUp>(), QUEUED, MODAL);
        popups.addPopUp(makePopUp<GainWelcomePopUp>(profile.getWelcomeGain()), QUEUED, MODAL);
    }
    showDailyGain(popups);
    for (const AchievementDatas& achievement : VostraneAchievements::getInstance().getOfflineSuccess()) {
        MetaHost::getInstance().addAchievementPopUp(achievement);
    }
    showGifts(popups);
    profile.gameMgr().getMissionMgr().askDisplayEndMissionInInterSession();
    VostraneAchievements::getInstance().setNbSessions();
    // Comes last, once everything above has been asked for.
    profile.gameMgr().readyToDisplay();
}

void showDailyGain(PopupHost& popups) {
    // A daily gain session of 0 opens nothing.
    if (MyProfile::getInstance().baseDailyGainSession() > 0) popups.addPopUp(create<GainDailyPopUp>(), QUEUED, MODAL);
}

void showGifts(PopupHost& popups) {
    // Both lists are copied before any popup is made, so the loops and the test below work on the
    // same state.
    const std::vector<GiftDatas> received = GiftsMgr::getInstance().getReceivedGifts();
    const std::vector<GiftDatas> unused = GiftsMgr::getInstance().getUnusedGifts();
    for (const GiftDatas& gift : received) popups.addPopUp(makePopUp<GiftPopUp>(gift), QUEUED, MODAL);
    for (const GiftDatas& gift : unused) popups.addPopUp(makePopUp<GiftFactoryPopUp>(gift), QUEUED, MODAL);
    // The requests are deleted only when gifts came and none is left unused: two received and none
    // unused deletes them on a phone, while one unused gift keeps them all. The desktop keeps them
    // in either case.
    if (!received.empty() && unused.empty() && !UtilsDevice::isDestktop()) {
        FacebookMgrVostrane::getInstance().deleteAllRequest();
    }
}

}  // namespace vostrane::SessionPopUps
