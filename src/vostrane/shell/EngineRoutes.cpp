/*
 * Opens the game's screens by name for callers that need not know the popup classes. Each popup is
 * built before addPopUp is entered, so a constructor that throws leaves the queue and the map's
 * overlays untouched.
 */
#include "vostrane/shell/EngineRoutes.h"

#include "vostrane/game/PopupHost.h"
#include "vostrane/gui/missions/MissionDetailsPopUp.h"
#include "vostrane/gui/profile/PopUpMyProfile.h"
#include "vostrane/gui/profile/PopUpProfile.h"
#include "vostrane/gui/shop/PopUpReals.h"
#include "vostrane/gui/shop/PopUpShop.h"
#include "vostrane/gui/social/GiftMenuPopUp.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/shell/Routing.h"

namespace vostrane {

void EngineRoutes::openProfileScreen() {
    _popups.addPopUp(makePopUp<PopUpMyProfile>(), TOP, MODAL);
}

void EngineRoutes::openProfile(const std::string& friendId) {
    _popups.addPopUp(makePopUp<PopUpProfile>(friendId), TOP, MODAL);
}

void EngineRoutes::openGiftPopUp() {
    _popups.addPopUp(makePopUp<GiftMenuPopUp>(), TOP, MODAL);
}

void EngineRoutes::openShopScreen(const std::string& sector) {
    _popups.addPopUp(makePopUp<PopUpShop>(sector), TOP, MODAL);
}

void EngineRoutes::openRealsPopUp() {
    _popups.addPopUp(makePopUp<PopUpReals>(), TOP, MODAL);
}

// The caller chooses the place and the modality here, unlike the other screens, which go on top
// and are modal. EngineAdapter passes QUEUED, so a mission offered by the model waits its turn.
void EngineRoutes::openMissionDetailsPopUp(const std::shared_ptr<MissionDatas>& mission, bool isTop, bool isModal) {
    _popups.addPopUp(makePopUp<MissionDetailsPopUp>(mission), isTop, isModal);
}

// Adds no popup itself: control goes to QuizzMgr, and the quiz's popups are opened in
// EngineAdapter.
void EngineRoutes::launchQuizz(bool cheatMode) {
    QuizzMgr::getInstance().launchQuizz(cheatMode);
}

}  // namespace vostrane
