#include "vostrane/shell/EngineMap.h"

#include "vostrane/gui/hud/XpGUIMgr.h"
#include "vostrane/gui/menu/MenuInGameMgr.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/VostraneEngine.h"

namespace vostrane {

std::shared_ptr<Sprite> EngineMap::getXPContainer() {
    LvlDParser* town = LvlD();
    return town ? shared(&town->getSpMgr().getXPContainer()) : nullptr;
}

std::shared_ptr<Sprite> EngineMap::getMenuContainer() {
    LvlDParser* town = LvlD();
    return town ? shared(&town->getSpMgr().getMenuContainer()) : nullptr;
}

bool EngineMap::isMenuInGameAllowed() const {
    const auto town = _town.lock();
    return !(town && town->isScrolling()) && !_popups.getPopupMgr().isModal();
}

void EngineMap::closeContextMenu() {
    if (MenuInGameMgr* menu = getMenuInGameMgr()) menu->askClose();
}

void EngineMap::clearMapOverlays() {
    if (XpGUIMgr* texts = VostraneEngine::getInstance().getXpGUIMgr()) texts->removeAll();
    closeContextMenu();
}

void EngineMap::askMenuClick(const std::shared_ptr<CellDalle>& cell) {
    if (MenuInGameMgr* menu = getMenuInGameMgr()) menu->askClick(cell);
}

bool EngineMap::askMenuOver(const std::shared_ptr<CellDalle>& cell) {
    return getMenuInGameMgr() && getMenuInGameMgr()->askOver(cell);
}

MenuInGameMgr* EngineMap::getMenuInGameMgr() const {
    return VostraneEngine::getInstance().getMenuInGameMgr();
}

}  // namespace vostrane
