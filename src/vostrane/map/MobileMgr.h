/// The road traffic: it spawns cars, lets every vehicle act once a frame, and says which may enter its next cell.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "ostrel/display/InteractiveSprite.h"
#include "ostrel/math/AStar.h"
#include "platform/display/Animatable.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class Car;
class CellDalle;
class Mobile;
class SpritesMgr;
class Truck;
class VostraneGameEngineEvent;

/// Road cells in diagonal coordinates, each beside the one before it.
using Route = std::deque<Point>;

/// It runs on the main animation clock, from the game's first resume to its next pause.
class MobileMgr : public InteractiveSprite, public Animatable {
public:
    static constexpr std::string_view DO_ACTION = "doAction";

    /// Seconds that a vehicle waits before it forces its way in, and between two cars.
    static constexpr double MAX_TIME_STOPPED = 10;
    static constexpr double TIME_TO_SPAWN = 10;
    static constexpr std::size_t MAX_CAR_COUNT = 20;

    /// For every road cell, before `init`.
    void addRoad(const std::shared_ptr<CellDalle>& cell) { _roads.push_back(cell); }
    void init(SpritesMgr& view);
    void destroy();

    void advanceTime(double seconds) override;

    /// Between two road ends taken at random; none when there are fewer than two.
    std::shared_ptr<Car> spawnCar();

    /// Both points are in diagonal coordinates.
    std::shared_ptr<Truck> spawnTruck(Point park, Point factory);

    /// False when the vehicle is already listed.
    bool addMobile(Mobile& mobile);
    void remMobile(const Mobile& mobile);
    const std::vector<std::shared_ptr<Mobile>>& mobiles() const { return _mobiles; }

    /// The ends of the car roads, in diagonal coordinates.
    const std::vector<Point>& spawns() const { return _spawns; }

    /// The cost of entering each cell, read as [b][a]; 0 off the road. The truck also takes dirt roads.
    const Grid& getMapCar() const { return _mapCar; }
    const Grid& getMapTruck() const { return _mapTruck; }
    AStar& getAStar() { return _aStar.value(); }

    /// From the road cell nearest to `from`, which comes first, to as near `to` as the roads go. Empty without roads.
    Route findRoute(const Grid& map, Point from, Point to);

    void drawSpawns(const std::vector<Point>& points);
    void printCarCount() const;

private:
    void addToGrids(const CellDalle& road);
    void switchPause(VostraneGameEngineEvent& event);
    Route search(const Grid& map, Point from, Point to, bool straighten);
    void settle(Car& car) const;

    double _currentTime = 0;
    double _lastSpawnTime = 0;
    bool _isPause = false;
    std::optional<AStar> _aStar;
    std::vector<std::shared_ptr<Mobile>> _mobiles;
    SpritesMgr* _spritesMgr = nullptr;
    Grid _mapCar;
    Grid _mapTruck;
    std::vector<std::shared_ptr<CellDalle>> _roads;
    std::vector<Point> _spawns;
};

}  // namespace vostrane
