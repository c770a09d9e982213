/*
 * Connects the HUD's buttons to the popups and screens they open, and starts the mission gauge.
 * The slots are bound first, since `initialize` uses them directly. The tap handlers keep no
 * state: they reach the hosts and managers through their singletons when the tap comes.
 */
#include "vostrane/gui/hud/HUD.h"

#include "ostrel/system/Config.h"
#include "ostrel/system/VlemTracker.h"
#include "platform/runtime/Browser.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/game/RouteHost.h"
#include "vostrane/game/StageHost.h"
#include "vostrane/gui/base/Buttons.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/gui/session/CreditsPopUp.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/model/GameTexts.h"

namespace vostrane {
namespace {

void openCoins() {
    // With a quiz the coins popup opens and the function ends here; without one the player gets a
    // notice instead.
    if (QuizzMgr::getInstance().hasExistingQuizz()) return RouteHost::getInstance().openRealsPopUp();

    const auto alert = create<AlertNoChoicePopUp>();
    alert->initialize(localise("IDS_REALS_COMING_SOON"));
    PopupHost::getInstance().addPopUp(alert, /*isTop=*/false, /*isModal=*/true);
}

void openHelp() {
    // A page that does not open is tracked as a non-fatal error, and the game goes on without
    // telling the player.
    if (!Browser::getInstance().open(Config::text("helpURL"))) {
        VlemTracker::getInstance().trackError(/*fatal=*/false, "Error occured on navigate to help Url");
    }
}

void openCredits() {
    PopupHost::getInstance().addPopUp(create<CreditsPopUp>(), /*isTop=*/true, /*isModal=*/true);
}

}  // namespace

void HUD::bindSlots(Slots& slots) {
    AHUD::bindSlots(slots);
    slots.bind("btnProfile", btnProfile);
    slots.bind("btnGift", btnGift);
    slots.bind("btnCoins", btnCoins);
    slots.bind("btnHelp", btnHelp);
    slots.bind("btnCredits", btnCredits);
    slots.bind("mcMission", mcMission);
}

void HUD::initialize() {
    btnProfile->addTappedListener({this, [] { RouteHost::getInstance().openProfileScreen(); }});
    btnGift->addTappedListener({this, [] { RouteHost::getInstance().openGiftPopUp(); }});
    btnCoins->addTappedListener({this, openCoins});
    btnHelp->addTappedListener({this, openHelp});
    btnCredits->addTappedListener({this, openCredits});

    // Decided once per `initialize`, and not followed afterwards. `openCoins` asks again at the
    // tap, so a quiz that has gone since leads to the notice.
    enableIf(*btnCoins, QuizzMgr::getInstance().hasExistingQuizz());
    // The gauge subscribes to its event and draws itself in here, so it has to come after its slot
    // is bound.
    mcMission->initialize();
}

void HUD::toggleSound(bool isReset) {
    // With `isReset` the call leaves the mute as it stands.
    if (!isReset) StageHost::getInstance().muteSound();
}

}  // namespace vostrane
