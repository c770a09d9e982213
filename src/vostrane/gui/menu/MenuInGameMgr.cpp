/*
 * Shares one menu between the player and an automatic tour of the sub-fields in progress. A click,
 * or hovering over a factory, sets `_isWaitingForUser`, which holds the tour back until `askClose`
 * clears it. Closing schedules the tour again, and each visible stop schedules the next. Pending
 * callbacks are dropped whenever the player or a new stop takes over, so two tours don't run side
 * by side. `initialize` must come first, since it creates the menu.
 */
#include "vostrane/gui/menu/MenuInGameMgr.h"

#include "platform/tween/Tween.h"
#include "vostrane/game/MapHost.h"
#include "vostrane/gui/menu/MenuInGame.h"
#include "vostrane/map/CellDalleFactory.h"
#include "vostrane/map/CellDalleField.h"
#include "vostrane/map/DalleDecorInteractive.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

bool isAllowed() {
    return MapHost::getInstance().isMenuInGameAllowed();
}

bool isHit(DisplayObject* node, Point point) {
    return node && node->hitTest(node->globalToLocal(point));
}

}  // namespace

void MenuInGameMgr::initialize(const std::shared_ptr<Sprite>& layer, const std::shared_ptr<const GUIMgr>& gui) {
    _menu = create<MenuInGame>(std::string(MENU_INGAME_ASSET_ID));
    _menu->keepClearOf(gui);
    _tour.clear();
    _tourIndex = 0;
    layer->addChild(_menu);
    askClose();
}

void MenuInGameMgr::askClick(const std::shared_ptr<CellDalle>& cell) {
    cancelTour();
    const bool isNewCell = cell != _currentCell.lock();
    if (isNewCell) {
        // Must come before `_currentCell` changes, because it acts on the tile of the current
        // cell.
        removeHighlight();
        _currentCell = cell;
        show(cell);
    }
    // A second click on the same cell does nothing while its action is already on offer.
    if (isNewCell || !_menu->isOnClickState()) {
        _menu->click();
        _isWaitingForUser = true;
    }
}

bool MenuInGameMgr::askOver(const std::shared_ptr<CellDalle>& cell) {
    if (_isWaitingForUser) return true;
    if (cell == _currentCell.lock()) return false;

    _currentCell = cell;
    _isWaitingForUser = std::dynamic_pointer_cast<CellDalleFactory>(cell) != nullptr;
    if (!isAllowed()) return false;

    show(cell);
    cancelTour();
    return true;
}

bool MenuInGameMgr::askOut(const std::shared_ptr<CellDalle>& cell) {
    const bool isCurrent = cell == _currentCell.lock();
    // While the player's menu is open, only the tile it belongs to keeps its highlight.
    if (_isWaitingForUser) return !isCurrent;
    if (!std::dynamic_pointer_cast<CellDalleField>(cell)) return false;
    if (isCurrent) close();
    return true;
}

void MenuInGameMgr::askClickOutside(Point point) {
    if (!_menu->isOnClickState() || isHit(_menu.get(), point)) return;
    const auto cell = _currentCell.lock();
    // If the cell has gone there is no tile left to hit, and a point outside the menu closes it.
    if (!cell || !isHit(cell->decor().get(), point)) askClose();
}

void MenuInGameMgr::askClose() {
    _isWaitingForUser = false;
    // The highlight goes first, since `close` forgets the current cell.
    removeHighlight();
    close();
}

void MenuInGameMgr::update() {
    _menu->update();
}

void MenuInGameMgr::show(const std::shared_ptr<CellDalle>& cell) {
    _menu->initialize(cell);
    _menu->setVisible(true);
}

void MenuInGameMgr::close() {
    cancelTour();
    _menu->hide();
    _currentCell.reset();
    askDisplayField();
}

void MenuInGameMgr::removeHighlight() const {
    const auto cell = _currentCell.lock();
    if (const auto tile = cell ? std::dynamic_pointer_cast<DalleDecorInteractive>(cell->decor()) : nullptr) {
        tile->forceOut();
    }
}

void MenuInGameMgr::checkRunning() {
    // A tour under way keeps its list; work that starts meanwhile is picked up when the list is
    // next rebuilt.
    if (!_tour.empty()) return;
    for (const auto& cell : MyProfile::getInstance().gameMgr().getField().getAllProgressField(true)) {
        _tour.push_back(std::dynamic_pointer_cast<CellDalleField>(cell));
    }
    if (!_tour.empty()) askDisplayField(/*withDelay=*/false, /*stepBack=*/false);
}

void MenuInGameMgr::askDisplayField(bool withDelay, bool stepBack) {
    // Work that starts elsewhere must not snatch the menu from under the player's finger: the tour waits for its close.
    if (isAllowed() && !_isWaitingForUser) schedule(withDelay ? DELAY_CALL : 0, stepBack);
}

void MenuInGameMgr::schedule(double delay, bool stepBack) {
    Tween::delayedCall(delay, {this, [this, stepBack] { displayField(stepBack); }});
}

void MenuInGameMgr::displayField(bool stepBack) {
    cancelTour();
    // The index stands one past the last stop, so stepping back repeats that stop. With three
    // cells, 2 becomes 1, and 0 wraps round to 2.
    if (stepBack && !_tour.empty()) _tourIndex = (_tourIndex == 0 ? _tour.size() : _tourIndex) - 1;

    const auto cell = nextRunningField();
    if (!cell) {
        // At the end of the list it is emptied and collected afresh, so the tour goes round for as
        // long as work is found.
        _tour.clear();
        _tourIndex = 0;
        return checkRunning();
    }

    // The tour rests on a sub-field that is out of sight, until the next close.
    _currentCell = cell;
    if (!cell->isClipIn()) return;
    schedule(DELAY_NEXT, /*stepBack=*/false);
    show(cell);
}

std::shared_ptr<CellDalleField> MenuInGameMgr::nextRunningField() {
    while (_tourIndex < _tour.size()) {
        // The index moves on before the test, so cells that have gone or are no longer in progress
        // are passed over.
        auto cell = _tour[_tourIndex++].lock();
        if (cell && cell->getFieldDatas().inProgress()) return cell;
    }
    return nullptr;
}

}  // namespace vostrane
