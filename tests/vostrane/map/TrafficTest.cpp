/*
 * Drives cars and trucks over generated roads and the shipped town, and checks their lanes, turns,
 * waiting, crossings, pauses and arrivals. Most tests start vehicles by hand and move them with
 * drive(), which advances the traffic without letting time pass; the pause test uses whole frames
 * instead, so that cars spawn by themselves. follow() ties it together: it drives a vehicle frame
 * by frame, checks its place with isInItsLane() and returns the ways it faced as one string.
 * Destroyed vehicles can still be questioned, because the tests hold shared pointers to them.
 */
#include "MapTest.h"
#include "ostrel/assets/AssetDesc.h"
#include "vostrane/map/Truck.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

using testing::ElementsAre;

constexpr int SECOND = EventLoop::FRAMES_PER_SECOND;

struct TrafficTest : MapTest {
    MobileMgr& traffic() const { return view().mobileMgr(); }

    /// Frames of the traffic alone, in which no time passes and so no car spawns.
    void drive(int frames) const {
        for (int frame = 0; frame < frames; ++frame) traffic().advanceTime(0);
    }

    std::shared_ptr<Car> startCar(Point from, Point to) const {
        auto car = create<Car>();
        // The trip is set before initialize() puts the car on the map.
        car->initStartAndGoal(from, to);
        car->initialize(view());
        return car;
    }

    static testing::AssertionResult isInItsLane(const Car& car, const Grid& roads) {
        const Point position = car.diagonalPosition();
        const Point cell = CellDalle::roundPoint(position);
        // What is left once the cell's centre and the lane's offset are taken away. The cross
        // product with the way ahead keeps its sideways part alone: heading (1, 0), a rest of
        // (0.3, 0) gives 0 and passes, while (0.3, 0.1) gives -0.1 and fails.
        const Point aside = position - cell - laneOf(car.currentState());
        const Point ahead = stepOf(car.currentState());
        // The grid is indexed by row first, so b comes before a; a value of 0 is no road.
        const bool onRoad = valueAt(roads, {static_cast<int>(cell.y), static_cast<int>(cell.x)}) > 0;
        if (onRoad && std::abs(aside.x * ahead.y - aside.y * ahead.x) < 1e-6) return testing::AssertionSuccess();
        return testing::AssertionFailure() << labelOf(car.currentState()) << " at " << position.x << ", " << position.y;
    }

    /// The ways that the vehicle faces, in turn, until `done`; all the while it must keep to its lane.
    std::string follow(const Car& car, const Grid& roads, const std::function<bool()>& done) const {
        std::string ways;
        // done() is asked before the lane is checked, so a vehicle that has arrived is not judged
        // again. The limit of 100 seconds ends a trip that would not finish.
        for (int frame = 0; frame < 100 * SECOND && !done(); ++frame) {
            // The failure texts hold a space and the labels do not, which is how a caller can tell
            // a bad trip from a good one.
            if (const auto inLane = isInItsLane(car, roads); !inLane) return ways + " off at " + inLane.message();
            if (!ways.ends_with(labelOf(car.currentState()))) ways += labelOf(car.currentState());
            drive(1);
        }
        return done() ? ways : ways + " for ever";
    }

    static std::vector<std::string> picturesOf(const Sprite& sprite) {
        // An asset's picture ends the descent. The ids come in the order of the children, which is
        // the order of drawing.
        if (const auto* instance = dynamic_cast<const AssetInstance*>(&sprite)) return {instance->desc().id()};
        std::vector<std::string> ids;
        for (const auto& child : sprite.children()) {
            std::ranges::copy(picturesOf(dynamic_cast<Sprite&>(*child)), std::back_inserter(ids));
        }
        return ids;
    }
};

TEST_F(TrafficTest, CarsTakeEveryKindOfTurnInTheirLanesAndEndAtTheirGoal) {
    struct Trip {
        std::vector<std::string> level;
        Point from;
        Point to;
        std::string ways;
    };
    const std::vector<std::string> crossing{"..o..", "..|..", "o-+-o", "..|..", "..o.."};
    const Trip trips[] = {
        {crossing, {0, 2}, {4, 2}, "_right"},
        {crossing, {0, 2}, {2, 0}, "_right_up"},
        {crossing, {0, 2}, {2, 4}, "_right_down"},
        {crossing, {4, 2}, {2, 0}, "_left_up"},
        {crossing, {4, 2}, {2, 4}, "_left_down"},
        {crossing, {2, 0}, {0, 2}, "_down_left"},
        {crossing, {2, 0}, {4, 2}, "_down_right"},
        {crossing, {2, 4}, {0, 2}, "_up_left"},
        {crossing, {2, 4}, {4, 2}, "_up_right"},
        // Along the level's edge, by steps that a straight line would cut, and from an end that faces sideways.
        {{"o-+.", "..|.", "..o."}, {2, 2}, {0, 0}, "_up_left"},
        {{"o+...", ".++..", "..++.", "...+o"}, {0, 0}, {4, 3}, "_right_down_right_down_right_down_right"},
        {{"o..", "|..", "+-o"}, {0, 0}, {2, 2}, "_right_down_right"},
        // A dirt road is no way for a car: it goes as far as it can.
        {{"o-+::o"}, {0, 0}, {5, 0}, "_right"},
    };
    for (const Trip& trip : trips) {
        build(levelOf(trip.level));
        const auto car = startCar(trip.from, trip.to);
        EXPECT_EQ(follow(*car, traffic().getMapCar(), [&] { return car->isDestroyed(); }), trip.ways);
        // The dirt trip is the one level with a single row. Its goal (5, 0) is out of reach, so
        // the car ends on (2, 0), the last paved cell.
        EXPECT_EQ(CellDalle::roundPoint(car->diagonalPosition()), trip.level.size() > 1 ? trip.to : (Point{2, 0}));
        EXPECT_TRUE(traffic().mobiles().empty());
    }
}

TEST_F(TrafficTest, ACarWaitsBehindAnotherForTenSecondsAtMost) {
    build(levelOf({"o--------o"}));
    const auto brokenDown = startCar({0, 0}, {9, 0});
    drive(4 * SECOND);
    // The stopped car stays in the lane as an obstacle for the two that follow, while the oncoming
    // one has its own lane and gets through.
    brokenDown->setMaxSpeed(0);
    const auto first = startCar({0, 0}, {9, 0});
    drive(2 * SECOND);
    const auto second = startCar({0, 0}, {9, 0});
    const auto oncoming = startCar({9, 0}, {0, 0});
    // Long enough for both followers to have come to a stand, each behind the car ahead, but too
    // short for them to have given up waiting.
    drive(11 * SECOND);
    EXPECT_FALSE(first->isMoving() || second->isMoving());
    EXPECT_GT(brokenDown->diagonalPosition().x - first->diagonalPosition().x, 0.1);
    EXPECT_GT(first->diagonalPosition().x - second->diagonalPosition().x, 0.9);
    EXPECT_TRUE(oncoming->isDestroyed());

    drive(60 * SECOND);
    // The broken-down car still stands there, so they can have reached the end only by going past
    // it.
    EXPECT_TRUE(first->isDestroyed() && second->isDestroyed());
}

TEST_F(TrafficTest, ACrossingLetsInOneCarAtATimeForEachExit) {
    build(levelOf({"..o..", "..|..", "o-+-o", "..|..", "..o.."}));
    const auto crossing = cellAt({2, 2});
    const auto inside = startCar({0, 2}, {4, 2});
    const auto down = startCar({2, 0}, {2, 4});
    const auto alsoDown = startCar({2, 0}, {2, 4});
    for (const auto& cell : {cellAt({1, 2}), crossing}) {
        cell->addMobile(*inside);
        EXPECT_TRUE(cell->cellClear(*down));
        // cellClear() does more than ask: on the crossing it books the exit for the car that it
        // lets in. So "down" passes beside "inside", which leaves another way, and "alsoDown" is
        // held back. A plain road cell books nothing.
        EXPECT_EQ(cell->cellClear(*alsoDown), cell != crossing);
    }
    // "down" was let in but not added, and removing it still frees the exit.
    crossing->remMobile(*down);
    EXPECT_TRUE(crossing->cellClear(*alsoDown));
}

TEST_F(TrafficTest, NothingHappensBeforeTheFirstResumeNorDuringAPause) {
    build(levelOf({"o-----o"}));
    stepFrames(15 * SECOND);
    shell->stage->switchPause(false);
    // The first car is due ten seconds after the resume. One frame earlier the road is still
    // empty, and the 15 seconds before the resume did not count.
    stepFrames(10 * SECOND - 1);
    EXPECT_TRUE(traffic().mobiles().empty());
    stepFrames(6);
    ASSERT_EQ(traffic().mobiles().size(), 1U);

    const auto car = traffic().mobiles().front();
    const auto before = std::pair(car->position(), car->alpha());
    shell->stage->switchPause(true);
    // Longer than the ten seconds a spawn takes, so a clock that ran on during the pause would
    // show as a second car.
    stepFrames(15 * SECOND);
    EXPECT_EQ(std::pair(car->position(), car->alpha()), before);
    EXPECT_EQ(traffic().mobiles().size(), 1U);
    shell->stage->switchPause(false);
    stepFrames(8 * SECOND);
    EXPECT_TRUE(car->isDestroyed());
}

TEST_F(TrafficTest, TheTruckGoesFullComesBackEmptyAndFollowsPurchases) {
    build(levelOf({".....", "::+..", "..|..", "..|.."}));
    newPlayer();
    const auto truck = traffic().spawnTruck({0, 0}, {3, 3});
    EXPECT_THAT(picturesOf(*truck), ElementsAre("Truck1_right", "Remorque1_right_full"));
    // Neither end lies on a road, so the truck runs between the road cells beside them, (0, 1) and
    // (2, 3). Unlike a car it takes the dirt road. It is unloaded when it reaches the factory's
    // end.
    EXPECT_EQ(follow(*truck, traffic().getMapTruck(), [&] { return !truck->isLoaded(); }), "_right_down");

    buy("tractor_2");
    buy("veh_step6_1");
    truck->askUpdateAsset();
    // The truck changes at once, while the trailer still has its old picture; the new one shows in
    // the check three seconds later. There, heading left, the trailer comes first and so lies
    // below the truck.
    EXPECT_THAT(picturesOf(*truck), ElementsAre("Truck3_up", "Remorque1_up_empty"));
    drive(3 * SECOND);
    EXPECT_THAT(picturesOf(*truck), ElementsAre("Remorque2_left_empty", "Truck3_left"));

    truck->askDestroy();
    // askDestroy() takes effect with the next advance, which must also clear the truck from the
    // road cells.
    drive(1);
    EXPECT_TRUE(traffic().mobiles().empty());
    for (const Point road : {Point{0, 1}, Point{1, 1}, Point{2, 1}}) EXPECT_TRUE(cellAt(road)->mobiles().empty());
    // A late request to the destroyed truck must do no harm.
    truck->askUpdateAsset();
}

TEST_F(TrafficTest, InTheTownTheTruckShuttlesBetweenEverySubFieldAndEveryFactory) {
    struct Host : MapViewHost {
        std::shared_ptr<FarmTruck> spawnTruck(Point from, Point to) override {
            park = from;
            factory = to;
            // Keeps both ends of the trip and the truck, for the test to compare with where the
            // truck really goes.
            return truck = traffic->spawnTruck(from, to);
        }
        MobileMgr* traffic = nullptr;
        std::shared_ptr<Truck> truck;
        Point park;
        Point factory;
    };
    buildTown();
    const auto host = std::make_shared<Host>();
    host->traffic = &traffic();
    MyProfile::getInstance().setMapViews(host);

    for (const auto& field : game->getField().getAllFieldDatas()) {
        for (const auto* type : {"factory_sucre", "factory_E10", "factory_E85"}) {
            SCOPED_TRACE(field->id() + " to " + type);
            field->fix({StepsMgr::STEP_TRANSPORT, 1, 1000, 1000, 2000, 0, {"", "", type}});
            // The display asks the host for a truck. The field is then reset, so that the next
            // factory starts from a fresh state.
            game->getField().launchDisplay();
            field->fix({});
            Truck& truck = *host->truck;
            for (const Point goal : {host->factory, host->park}) {
                // The load changes on arrival, so a change marks the end of a trip: full to the
                // factory, then empty back to the field.
                const bool wasLoaded = truck.isLoaded();
                const auto ways = follow(truck, traffic().getMapTruck(), [&] { return truck.isLoaded() != wasLoaded; });
                EXPECT_EQ(ways.find(' '), std::string::npos) << ways;
                // At the factory the truck may stop one cell away, since the building is not road;
                // back at the field it must stand on the very cell it left.
                EXPECT_LE((CellDalle::roundPoint(truck.diagonalPosition()) - goal).length(), wasLoaded ? 1 : 0);
            }
            // Taken away at once, so the next truck finds the roads empty.
            truck.destroy();
        }
    }
}

TEST_F(TrafficTest, InTheTownEveryCarKeepsItsLaneAndArrives) {
    buildTown();
    std::vector<std::shared_ptr<Car>> cars;
    // Goes on until 60 cars have been spawned and the last has left. A car is added at most every
    // half second, while there is room under the limit.
    while (cars.size() < 60 || !traffic().mobiles().empty()) {
        if (cars.size() < 60 && traffic().mobiles().size() < MobileMgr::MAX_CAR_COUNT) {
            cars.push_back(traffic().spawnCar());
        }
        drive(SECOND / 2);
        for (const auto& mobile : traffic().mobiles()) {
            ASSERT_TRUE(isInItsLane(dynamic_cast<Car&>(*mobile), traffic().getMapCar()));
        }
    }
    for (const auto& car : cars) {
        // Goals are spawn places too, so a car that ended elsewhere did not arrive.
        EXPECT_THAT(traffic().spawns(), testing::Contains(CellDalle::roundPoint(car->diagonalPosition())));
    }
}

}  // namespace
}  // namespace vostrane
