/*
 * Reads the whole level at construction, then adds its cells to the view a few per frame, and
 * hands fields, factories and roads to the parts of the game that use them. Once the last cell is
 * in, those parts are initialised, the view is shown and an event is sent. Touches count only
 * after activeScroll. From then on each touch is either a possible tap, passed to the tile under
 * it, or a drag, which it stays until the finger lifts.
 */
#include "vostrane/map/LvlDParser.h"

#include "ostrel/system/Constants.h"
#include "ostrel/system/UtilsDevice.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Quad.h"
#include "vostrane/game/MapHost.h"
#include "vostrane/game/StageHost.h"
#include "vostrane/map/CellDalleFactory.h"
#include "vostrane/map/CellDalleField.h"
#include "vostrane/map/DalleBase.h"
#include "vostrane/map/DalleDecorField.h"
#include "vostrane/map/DalleRoad.h"
#include "vostrane/map/MobileMgr.h"
#include "vostrane/map/PlayerGame.h"
#include "vostrane/map/SpriteClass.h"

namespace vostrane {
namespace {

/// A finger that strays further than this, in pixels, drags instead of tapping.
constexpr double TAP_RADIUS = 20;

/// On small phones the map is drawn at its textures' own size.
double mapScale() {
    const Constants& constants = Constants::getInstance();
    const bool isSmallPhone = UtilsDevice::isiOS() && UtilsDevice::isiPhone() && constants.TextureType != Constants::HD;
    return isSmallPhone ? 1 / constants.GameScale : 1;
}

// The first class that matches decides. No type means that bindToModel leaves the cell out of the
// factories.
std::optional<std::string_view> factoryTypeOf(const SpriteClass& ground) {
    if (ground.derivesFrom<DalleBaseFactory_sucre>()) return "factory_sucre";
    if (ground.derivesFrom<DalleBaseFactory_E10>()) return "factory_E10";
    if (ground.derivesFrom<DalleBaseFactory_E85>()) return "factory_E85";
    return std::nullopt;
}

}  // namespace

LvlDParser::LvlDParser(const Xml& level, AssetsMgr& assets)
    : _level(LevelFile::read(level)), _view(create<SpritesMgr>(assets, *this)) {
    setScale(mapScale());
    _view->setDim(_level.topLeft, _level.bottomRight, _level.startCentre * LevelFile::AUTHORING_SCALE);
}

// Building.

void LvlDParser::onCreated() {
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &LvlDParser::onBuildFrame);
}

void LvlDParser::onBuildFrame() {
    // Tested before cells are added, so the completion has a frame to itself: 25 cells take frames
    // of 10, 10 and 5, and the fourth completes the map. An empty level completes in its first
    // frame.
    if (_nextCell == _level.cells.size()) {
        completeBuild();
        return;
    }
    const std::size_t end = std::min(_nextCell + NODES_PARSED_PER_FRAME, _level.cells.size());
    while (_nextCell < end) addCell(_level.cells[_nextCell++]);
}

void LvlDParser::addCell(const LevelCell& entry) {
    if (!entry.base.empty()) {
        const auto cell = _view->addDalleBase(entry.base, entry.position);
        GameMgr* game = findPlayerGame();
        // The ground must be the one this entry asked for; a cell that reports another is not
        // bound.
        if (cell && game && cell->baseAssetId() == entry.base) bindToModel(cell, *game);
    }
    if (!entry.decor.empty()) {
        const auto cell = _view->addDalleDecor(entry.decor, entry.position);
        if (cell->decorAssetId() == entry.decor &&
            cell->getDalleClassFromAssetId(entry.decor).derivesFrom<DalleRoad>()) {
            // The traffic only collects the cell here. Its grids are filled by init in
            // completeBuild, so every road must be added before that.
            _view->mobileMgr().addRoad(cell);
        }
    }
}

// The type of the cell picks the branch, then the class of its ground decides whether it is bound.
// A field cell on other ground is dropped, not tried as a factory.
void LvlDParser::bindToModel(const std::shared_ptr<CellDalle>& cell, GameMgr& game) const {
    const SpriteClass& ground = cell->getDalleClassFromAssetId(cell->baseAssetId());
    if (const auto field = std::dynamic_pointer_cast<CellDalleField>(cell)) {
        if (ground.derivesFrom<DalleBaseField>()) game.getField().addSubFieldCell(field);
    } else if (const auto factory = std::dynamic_pointer_cast<CellDalleFactory>(cell)) {
        if (const auto type = factoryTypeOf(ground)) game.getGame().getFactories().addFactoryCell(factory, *type);
    }
}

// Fields and factories are initialised only now, when addCell has bound all their cells, and the
// traffic when it has all its roads. The event goes last, so that its listeners find the map
// complete.
void LvlDParser::completeBuild() {
    EventLoop::getInstance().removeEventListener(EventLoop::ENTER_FRAME, this, &LvlDParser::onBuildFrame);
    _level.cells = {};
    if (GameMgr* game = findPlayerGame()) {
        game->getField().initAllField();
        game->getGame().getFactories().initFactoriesCells();
    }
    addChild(_view);
    _view->setInitialView();
    _view->mobileMgr().init(*_view);
    dispatchEvent(LvlDParserEvent(LvlDParserEvent::LVLDPARSER_MAP_GENERATE));
}

// Touches.

void LvlDParser::activeScroll() {
    // A second call returns here, so there is only one touch surface.
    if (std::exchange(_isReady, true)) return;
    const Rect screen = matrix().inverted().transformBounds(Constants::getInstance().screenBounds());
    // The screen's bounds, brought into this node's units, are joined with the nominal 2048 by
    // 1536, so the surface covers both whatever the scale. It is invisible and lies below the
    // other children, to catch touches where the town has nothing.
    const Rect area = screen.united({0, 0, MapCamera::SCREEN_WIDTH, MapCamera::SCREEN_HEIGHT});
    const auto surface = create<Quad>(area.width, area.height);
    surface->setPosition(area.x, area.y);
    surface->setAlpha(0);
    surface->addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& event) { onTouch(event); });
    addChildAt(surface, 0);
}

bool LvlDParser::onTouch(TouchEvent& event) {
    const Touch* touch = _isReady ? event.touchOn(*this) : nullptr;
    if (!touch) return false;
    switch (touch->phase) {
        case TouchPhase::Began:
            _startPoint = touch->position;
            _lastPoint = touch->locationIn(*this);
            _mayInteract = true;
            break;
        case TouchPhase::Moved: onTouchMoved(*touch); break;
        case TouchPhase::Ended: onTouchEnded(); break;
        case TouchPhase::Cancelled: onTouchTaken(); break;
        case TouchPhase::Hover: break;
    }
    // The end of a drag has already cleared _isScrolling, but _mayInteract stays false until the
    // next touch begins, so lifting the finger after a drag picks no cell.
    if (_isScrolling || !_mayInteract) return false;
    pickCell(*touch);
    return true;
}

// The threshold between a tap and a drag is in the stage's pixels; the drag itself in the view's parent's units, so
// that the town stays under the finger at every display scale.
void LvlDParser::onTouchMoved(const Touch& touch) {
    // From (100, 100), a finger at (112, 116) is exactly 20 away and may still tap. Once past the
    // radius, coming back does not make it a tap again.
    if ((touch.position - _startPoint).length() > TAP_RADIUS) {
        _isScrolling = true;
        _mayInteract = false;
        StageHost::getInstance().switchPause(true);
    }
    const Point position = touch.locationIn(*this);
    // Called below the threshold as well, so _lastPoint is up to date when a real drag starts.
    _view->dragTo(std::exchange(_lastPoint, position), position);
}

void LvlDParser::onTouchEnded() {
    // Must come before the flag is reset, for only a tap clears the overlays. After a tap, onTouch
    // goes on to pick the cell again with the ended touch.
    if (!_isScrolling) MapHost::getInstance().clearMapOverlays();
    _isScrolling = false;
    releasePickedCell();
    StageHost::getInstance().switchPause(false);
}

// Like an end, but nothing on the map hears of a tap.
void LvlDParser::onTouchTaken() {
    _mayInteract = false;
    _isScrolling = false;
    releasePickedCell();
    StageHost::getInstance().switchPause(false);
}

void LvlDParser::pickCell(const Touch& touch) {
    const auto cell = _view->getCellAtIJ(CellDalle::xy2ijRound(touch.locationIn(*_view)));
    // The old cell is let go before _pickedCell is overwritten, because releasePickedCell reads
    // it. An expired cell locks to null and counts as none.
    if (cell != _pickedCell.lock()) releasePickedCell();
    _pickedCell = cell;
    if (const auto tile = cell ? std::dynamic_pointer_cast<DalleDecorField>(cell->decor()) : nullptr) {
        tile->onTouch(touch);
    }
}

// The cell stays noted, so its tile may get forceOut more than once: at the end of a touch, and
// again when another cell is picked.
void LvlDParser::releasePickedCell() const {
    const auto cell = _pickedCell.lock();
    if (const auto tile = cell ? std::dynamic_pointer_cast<DalleDecorInteractive>(cell->decor()) : nullptr) {
        tile->forceOut();
    }
}

}  // namespace vostrane
