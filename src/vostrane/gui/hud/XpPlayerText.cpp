/*
 * Shows the experience as a number, or a fixed wording at the last level, and sets the gauge to
 * match. Both depend on one flag, which the level event refreshes without redrawing; the next
 * `update` shows the change.
 */
#include "vostrane/gui/hud/XpPlayerText.h"

#include <algorithm>

#include "ostrel/assets/AssetInstance.h"
#include "ostrel/system/GUIDispatcher.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

constexpr int PERCENT_PER_FRAME = 4;

const GameMgr& game() {
    return MyProfile::getInstance().gameMgr();
}

}  // namespace

void XpPlayerText::bindSlots(Slots& slots) {
    GUIText::bindSlots(slots);
    slots.bind("mcBar", mcBar);
}

void XpPlayerText::added() {
    // Comes before the base's `added`, which may already set the gauge's frame.
    mcBar->getAsset()->stop();
    GUIText::added();
}

void XpPlayerText::listenEvent() {
    updateOn(GUIGameEvent::UPDATE_XP_PLAYER);
    GUIDispatcher::getInstance().addEventListener(GUIGameEvent::UPDATE_LVL_PLAYER, this,
                                                  &XpPlayerText::checkLevelState);
    // Sets the flag before the base's first draw, which follows this call.
    checkLevelState();
}

void XpPlayerText::checkLevelState() {
    // Before the profile is initialized the flag keeps its value, false at the start.
    if (MyProfile::getInstance().initialized()) _isMax = game().isLevelMaxReached();
}

std::string XpPlayerText::getDisplayText() const {
    return _isMax ? localise("IDS_XP_LEVEL_MAX") : std::to_string(game().xp());
}

void XpPlayerText::update() {
    GUIText::update();
    AssetInstance& gauge = *mcBar->getAsset();
    // Whole division: a `prossOnLevel` of 60 gives frame 15, and 63 still does. The gauge is set
    // even when the base finds the text unchanged, as it does when repeated.
    const int frame = _isMax ? gauge.totalFrames() - 1 : game().prossOnLevel() / PERCENT_PER_FRAME;
    gauge.setCurrentFrame(std::clamp(frame, 0, gauge.totalFrames()));
}

}  // namespace vostrane
