/*
 * Shows how far the current mission has come, as a percentage and as a frame of the bar, both read
 * afresh from the missions manager. A first draw happens at initialization if a mission is active;
 * later ones come from the new mission event or from the HUD. The slots must be bound before
 * `initialize`, which uses them at once.
 */
#include "vostrane/gui/hud/GUIMission.h"

#include <fmt/format.h>

#include <algorithm>

#include "ostrel/assets/AssetInstance.h"
#include "ostrel/system/GUIDispatcher.h"
#include "platform/core/Convert.h"
#include "vostrane/game/RouteHost.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

constexpr int HIGHEST_PERCENTAGE = 99;
constexpr int PERCENT_PER_FRAME = 4;

const MissionsMgr& missions() {
    return MyProfile::getInstance().gameMgr().getMissionMgr();
}

void openDetails() {
    // Between missions the current one is an empty record, with nothing to show or to give up.
    if (!missions().hasActiveMission()) return;
    RouteHost::getInstance().openMissionDetailsPopUp(missions().getCurrentMission(), /*isTop=*/false, /*isModal=*/true);
}

}  // namespace

void GUIMission::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("txtProgress", txtProgress);
    slots.bind("mcBar", mcBar);
    slots.bind("btnMore", btnMore);
}

void GUIMission::initialize() {
    if (missions().hasActiveMission()) updateMission();
    mcBar->setTouchable(false);  // It lies on the button.
    btnMore->addTappedListener({this, openDetails});
    GUIDispatcher::getInstance().addEventListener(GUIGameEvent::NEW_MISSION, this, &GUIMission::updateMission);
}

void GUIMission::updateProgress() {
    // The progression is a fraction: 0.426 becomes 42.6 and rounds to 43.
    const int reached = toInt32(roundHalfUp(missions().getCurrentTotalProgression() * 100));
    const int shown = std::min(HIGHEST_PERCENTAGE, reached);
    // The field starts at -1, which no progress from 0 up equals, so the first call writes even
    // 0%.
    if (shown == _currentProgress) return;

    _currentProgress = shown;
    txtProgress->setText(fmt::format("{}%", shown));
    // Whole division, four percent to a frame: 43 gives frame 10 and 99 gives 24. Below 4 it gives
    // 0, which is raised to 1.
    mcBar->getAsset()->setCurrentFrame(std::max(1, shown / PERCENT_PER_FRAME));
}

}  // namespace vostrane
