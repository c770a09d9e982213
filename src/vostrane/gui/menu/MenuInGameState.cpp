/*
 * Measures a state box by its hit zone and closes the menu through the map.
 */
#include "vostrane/gui/menu/MenuInGameState.h"

#include "platform/core/Error.h"
#include "vostrane/game/MapHost.h"

namespace vostrane {

void MenuInGameState::onBuilt() {
    GUIContainer::onBuilt();
    const DisplayObjectPtr zone = child(HIT_ZONE_NAME)->content();
    if (!zone) throw Error("the hit zone of {} is empty", describe());
    // Made invisible by its alpha alone; the zone still supplies the size.
    zone->setAlpha(0);
    _size = {zone->width(), zone->height()};
}

void MenuInGameState::closeMenu() {
    MapHost::getInstance().closeContextMenu();
}

}  // namespace vostrane
