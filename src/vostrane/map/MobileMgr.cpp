/*
 * Keeps the traffic going: roads collected by addRoad become two cost grids in init, cars start
 * and end at road ends, and findRoute searches either grid. Each tick first lets the mobiles act,
 * then perhaps spawns a car, and last settles who may enter the next cell, so a car told to stop
 * stands still from the following tick. The manager joins the animation clock only when a pause is
 * lifted, and init must come before that.
 */
#include "vostrane/map/MobileMgr.h"

#include <numbers>

#include "ostrel/assets/AssetJugglerMgr.h"
#include "ostrel/system/Constants.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/Quad.h"
#include "vostrane/game/StageHost.h"
#include "vostrane/map/SpritesMgr.h"
#include "vostrane/map/TileIds.h"
#include "vostrane/map/Truck.h"

namespace vostrane {
namespace {

constexpr double STRAIGHT_COST = 1;
constexpr double TURN_COST = 2;
constexpr int SEARCH_TIME_LIMIT_MS = 100;
constexpr double SPAWN_MARK_SIZE = 50;

// The finder's x is the row, b, and its y the column, a: the point (7, 3) becomes {3, 7}, found at
// map[3][7]. search swaps them back.
GridCell gridCellOf(Point ab) {
    return {toInt32(ab.y), toInt32(ab.x)};
}

// Neighbours along an axis are exactly 1 apart and a diagonal step about 1.41. A jump over several
// cells is caught too.
bool hasDiagonalStep(const Route& route) {
    return std::ranges::adjacent_find(route, [](Point from, Point to) { return (to - from).length() > 1; }) !=
           route.end();
}

void letMove(Car& car) {
    car.goMove();
    car.resetTimer();
}

/// A car that is given the cell it already has ends up out of that cell's list.
void letIn(Car& car, const std::shared_ptr<CellDalle>& cell) {
    cell->addMobile(car);
    car.leaveCell();
    car.setNewCell(cell);
    letMove(car);
}

}  // namespace

void MobileMgr::init(SpritesMgr& view) {
    _spritesMgr = &view;
    _aStar.emplace(view.diagMapHeight(), view.diagMapWidth());
    _aStar->ALLOW_DIAG = false;
    _aStar->ALLOW_START_IN_WALL = true;
    const Grid::value_type row(static_cast<std::size_t>(view.diagMapWidth()), 0);
    // Every cell starts at 0, off the road, and addToGrids then fills in the roads. The finder
    // must exist by then, as it checks their bounds.
    _mapCar = _mapTruck = Grid(static_cast<std::size_t>(view.diagMapHeight()), row);
    for (const auto& road : std::exchange(_roads, {})) addToGrids(*road);
    StageHost::getInstance().root().addEventListener(VostraneGameEngineEvent::SWITCH_PAUSE, this,
                                                     &MobileMgr::switchPause);
}

void MobileMgr::addToGrids(const CellDalle& road) {
    const Point position = CellDalle::ij2ijDiag(road.ij());
    const GridCell cell = gridCellOf(position);
    if (!getAStar().inBounds(cell.x, cell.y)) return;
    const auto b = static_cast<std::size_t>(cell.x);
    const auto a = static_cast<std::size_t>(cell.y);
    const std::string& id = road.decorAssetId();
    _mapTruck[b][a] = tile_id::isStraight(id) ? STRAIGHT_COST : TURN_COST;
    // Dirt roads stop here, with a cost in the truck's grid only. Their ends are therefore no
    // spawns for cars.
    if (tile_id::isDirtRoad(id)) return;
    _mapCar[b][a] = _mapTruck[b][a];
    if (tile_id::isRoadEnd(id)) _spawns.push_back(position);
}

void MobileMgr::destroy() {
    // The list is emptied before the walk, so a remMobile called meanwhile cannot alter the vector
    // being walked.
    for (const auto& mobile : std::exchange(_mobiles, {})) mobile->destroy();
    dropCallbacks();
    AssetJugglerMgr::getInstance().mainJuggler().remove(*this);
}

void MobileMgr::switchPause(VostraneGameEngineEvent& event) {
    _isPause = event.datas;
    AnimationClock& clock = AssetJugglerMgr::getInstance().mainJuggler();
    if (_isPause) {
        clock.remove(*this);
    } else {
        clock.add(*this);
    }
}

void MobileMgr::advanceTime(double seconds) {
    dispatchEvent(Event(DO_ACTION));
    // Both times start at 0, so the first car comes once more than 10 seconds have been counted.
    // The limit counts every listed mobile, not cars alone.
    if (_currentTime - _lastSpawnTime > TIME_TO_SPAWN && !_isPause && _mobiles.size() < MAX_CAR_COUNT) {
        _lastSpawnTime = _currentTime;
        spawnCar();
    }
    _currentTime += seconds;
    for (const auto& mobile : _mobiles) {
        auto* car = dynamic_cast<Car*>(mobile.get());
        // settle reads the front of the path, so it must not be empty.
        if (car && !car->currentPath().empty()) settle(*car);
    }
}

// A car faces one of four cases. If the next cell is taken, it waits, or forces its way in after
// too long. If the cell is free and does not have the car registered, the car enters. If it is
// registered and the path ends there, or there is no cell, it leaves its cell and drives on.
// Otherwise it is moved to the next cell once the one after is clear or missing; until then
// nothing changes.
void MobileMgr::settle(Car& car) const {
    const Route& path = car.currentPath();
    const auto cellAt = [this](Point ab) { return _spritesMgr->getCellAtIJ(CellDalle::ijDiag2ij(ab)); };
    const auto next = cellAt(path.front());
    if (next && !next->cellClear(car)) {
        // stopMove makes Mobile::runAction count frames instead of moving, and letMove sets the
        // count back to 0, so this is the length of the present wait in seconds.
        if (car.timeStopped() / Constants::FRAME_RATE > MAX_TIME_STOPPED) {
            letIn(car, next);
        } else {
            car.stopMove();
        }
        return;
    }
    if (next && !next->isRegister(car)) return letIn(car, next);
    // A road that the grids have and the map lacks holds nobody up.
    if (!next || path.size() == 1) {
        car.leaveCell();
        return letMove(car);
    }
    if (const auto after = cellAt(path[1]); !after || after->cellClear(car)) {
        car.leaveCell();
        next->addMobile(car);
        car.setNewCell(next);
        letMove(car);
    }
}

std::shared_ptr<Car> MobileMgr::spawnCar() {
    const int count = static_cast<int>(_spawns.size());
    if (count < 2) return nullptr;
    Random& random = Random::getInstance();
    const auto start = _spawns.begin() + random.below(count);
    // The start moves to the back and the goal is drawn from the rest, so the two are different
    // entries. With A, B, C, D and a draw of 1, the list becomes A, C, D, B: the car leaves from B
    // for A, C or D. The new order stays in _spawns.
    std::rotate(start, start + 1, _spawns.end());
    const Point goal = *(_spawns.begin() + random.below(count - 1));

    auto car = create<Car>();
    car->initStartAndGoal(_spawns.back(), goal);
    car->initialize(*_spritesMgr);
    return car;
}

std::shared_ptr<Truck> MobileMgr::spawnTruck(Point park, Point factory) {
    auto truck = create<Truck>();
    truck->setFieldAndFactory(park, factory);
    truck->initialize(*_spritesMgr);
    log::debug("Truck has spawned");
    return truck;
}

bool MobileMgr::addMobile(Mobile& mobile) {
    auto handle = shared(&mobile);
    if (std::ranges::count(_mobiles, handle) > 0) return false;
    _mobiles.push_back(std::move(handle));
    return true;
}

// This may release the last handle, so a caller that still needs the mobile must hold its own, as
// Mobile::destroy does.
void MobileMgr::remMobile(const Mobile& mobile) {
    std::erase_if(_mobiles, [&](const auto& listed) { return listed.get() == &mobile; });
}

Route MobileMgr::findRoute(const Grid& map, Point from, Point to) {
    // A search that goes nowhere tells which road cell stands for a start that is off the road.
    const Route start = search(map, from, from, false);
    // A cost of 0 is off the road, so no road cell was found to start from.
    if (start.empty() || valueAt(map, gridCellOf(start.back())) <= 0) return {};

    Route route;
    // The straightened route is kept if it has no diagonal step. If it has one, the plain search
    // replaces it, and that result is final.
    for (const bool straighten : {true, false}) {
        route = search(map, start.back(), to, straighten);
        // The start is put in front when the finder leaves it out, so a search that finds nothing
        // still yields a route of one cell.
        if (route.empty() || route.front() != start.back()) route.push_front(start.back());
        // Straightening cuts corners, which a vehicle cannot do.
        if (!hasDiagonalStep(route)) break;
    }
    return route;
}

Route MobileMgr::search(const Grid& map, Point from, Point to, bool straighten) {
    const GridCell start = gridCellOf(from);
    const GridCell goal = gridCellOf(to);
    AStar& finder = getAStar();
    // The finder is shared by all searches, so the option is set anew each time.
    finder.straigthenPath = straighten;
    const auto found = finder.getPath(map, start.x, start.y, goal.x, goal.y, SEARCH_TIME_LIMIT_MS, true, "car");
    Route route;
    for (const GridCell cell : found.path) route.push_back({static_cast<double>(cell.y), static_cast<double>(cell.x)});
    return route;
}

void MobileMgr::drawSpawns(const std::vector<Point>& points) {
    for (const Point point : points) {
        const auto mark = create<Quad>(SPAWN_MARK_SIZE, SPAWN_MARK_SIZE, 0x000000U);
        // An eighth of a turn stands the square on its corner.
        mark->setRotation(std::numbers::pi / 4);
        mark->setPosition(CellDalle::ijDiag2xy(point));
        addChild(mark);
    }
}

void MobileMgr::printCarCount() const {
    log::debug("Number of Cars: {}", _mobiles.size());
}

}  // namespace vostrane
