/*
 * Gives the interface and the model access to the town and to what floats over it, the context
 * menu and the experience texts. The town is held weakly and the menu and texts are fetched from
 * the engine at each use, so every one of them may be absent and a request then does nothing or
 * answers null or false. Calls that the model makes in mid-work go through tellView.
 */
#include "vostrane/shell/EngineMap.h"

#include "vostrane/game/StageHost.h"
#include "vostrane/gui/hud/XpGUIMgr.h"
#include "vostrane/gui/menu/MenuInGameMgr.h"
#include "vostrane/map/CellDalle.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/map/MobileMgr.h"
#include "vostrane/map/Truck.h"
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
    // With no town there is no scrolling to wait for, so only a modal popup forbids the menu.
    return !(town && town->isScrolling()) && !_popups.getPopupMgr().isModal();
}

void EngineMap::closeContextMenu() {
    if (MenuInGameMgr* menu = getMenuInGameMgr()) menu->askClose();
}

void EngineMap::clearMapOverlays() {
    // The texts and the menu are tested apart, so that one is cleared even when the other does not
    // exist.
    if (XpGUIMgr* texts = VostraneEngine::getInstance().getXpGUIMgr()) texts->removeAll();
    closeContextMenu();
}

void EngineMap::askMenuClick(const std::shared_ptr<CellDalle>& cell) {
    if (MenuInGameMgr* menu = getMenuInGameMgr()) menu->askClick(cell);
}

bool EngineMap::askMenuOver(const std::shared_ptr<CellDalle>& cell) {
    return getMenuInGameMgr() && getMenuInGameMgr()->askOver(cell);
}

void EngineMap::checkRunning() {
    if (MenuInGameMgr* menu = getMenuInGameMgr()) tellView("view: context menu", [menu] { menu->checkRunning(); });
}

void EngineMap::displayXp(const std::shared_ptr<FieldCell>& cell, int xp) {
    XpGUIMgr* texts = VostraneEngine::getInstance().getXpGUIMgr();
    if (texts && cell) {
        // The cast to a reference throws for a cell that is not a CellDalle, so it stands inside
        // tellView with the drawing.
        tellView("view: floating text", [&] { texts->displayXp(dynamic_cast<const CellDalle&>(*cell), xp); });
    }
}

std::shared_ptr<FarmTruck> EngineMap::spawnTruck(Point park, Point factory) {
    std::shared_ptr<FarmTruck> truck;
    // Being in game must imply that a town exists, since LvlD() is used here without a null test.
    // The answer is null outside the game or when the spawning fails, so the caller must allow for
    // having no truck.
    if (_stage.isInGame()) {
        tellView("view: truck", [&] { truck = LvlD()->getSpMgr().mobileMgr().spawnTruck(park, factory); });
    }
    return truck;
}

MenuInGameMgr* EngineMap::getMenuInGameMgr() const {
    return VostraneEngine::getInstance().getMenuInGameMgr();
}

}  // namespace vostrane
