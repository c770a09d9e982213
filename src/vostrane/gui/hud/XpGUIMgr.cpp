/*
 * Puts a text over a cell for each gain and keeps its flight in a map, by id, until it ends. A
 * finished flight calls `removeTween`, which takes it out of the map and destroys it. Reaching the
 * last level stops new texts, while those in flight run on.
 */
#include "vostrane/gui/hud/XpGUIMgr.h"

#include <utility>

#include "ostrel/system/GUIDispatcher.h"
#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/gui/hud/XpSprite.h"
#include "vostrane/gui/hud/XpTween.h"
#include "vostrane/map/CellDalle.h"
#include "vostrane/map/DalleDecor.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {

void XpGUIMgr::initialize(const std::shared_ptr<Sprite>& container) {
    // Flights of an earlier container end before the new one takes its place.
    removeAll();
    _container = container;
    container->setTouchable(false);
    GUIDispatcher::getInstance().addEventListener(GUIGameEvent::UPDATE_LVL_PLAYER, this, &XpGUIMgr::checkLevelState);
    checkLevelState();
}

void XpGUIMgr::checkLevelState() {
    _isMax = MyProfile::getInstance().gameMgr().isLevelMaxReached();
    // Once the last level is reached there is no need to listen on; the next `initialize`
    // subscribes and checks again.
    if (_isMax) GUIDispatcher::getInstance().removeEventListeners(this);
}

void XpGUIMgr::displayXp(const CellDalle& cell, int xp) {
    // The layer is held weakly, so it may be gone by now, and the gain is then not shown.
    const auto layer = _container.lock();
    if (!layer || !cell.isClipIn() || _isMax) return;

    const auto sprite = create<XpSprite>(std::string(LABEL_XP_TEXT));
    sprite->setPosition(layer->globalToLocal(cell.decor()->localToGlobal({})));
    sprite->initialize(xp);
    layer->addChild(sprite);

    // Creating the flight reads the sprite's position and sets the id, so the position is set
    // above and the map is filled below.
    const auto flight = create<XpTween>(sprite, *this);
    _mapTweens.emplace(flight->id(), flight);
    SoundMgrVostrane::play(SoundMgrVostrane::SND_GAIN_XP);
}

void XpGUIMgr::removeTween(const std::string& id) {
    // The extracted entry keeps the flight alive through its own destruction, even when the call
    // comes from that flight's completion.
    if (const auto entry = _mapTweens.extract(id)) entry.mapped()->destroy();
}

void XpGUIMgr::removeAll() {
    // The map is emptied before the loop, so nothing that happens during a destruction can disturb
    // the iteration.
    for (const auto& [id, flight] : std::exchange(_mapTweens, {})) flight->destroy();
}

}  // namespace vostrane
