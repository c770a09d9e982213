/*
 * Checks how a whole farm shares its vehicles, hands them on when steps end, and keeps the map
 * informed. Tests write orders straight into sub-fields with fix, and interpolate then advances
 * the farm to a given time, returning the moments at which steps ended. Fakes stand in for the
 * map: they record positions, redraws, trucks and shown experience. The random farms at the end
 * run the same orders through different patterns of calls and compare the outcomes.
 */
#include "RulesTest.h"
#include "platform/core/Random.h"

namespace vostrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

// One template serves both sub-field and factory cells. It keeps the record it was bound to and
// counts its redraws, so that tests can check both.
template <class Base, class Record>
struct FakeCell final : Base {
    explicit FakeCell(Point where) : position(where) {}
    Point diagonalPosition() const override { return position; }
    void update(bool /*force*/) override { ++redraws; }
    void initialize(std::shared_ptr<const Record> given) override { record = std::move(given); }

    Point position;
    std::shared_ptr<const Record> record;
    int redraws = 0;
};

// Fills in the one override that the shared template lacks for sub-field cells.
struct TractorCell : FieldCell {
    void updateTractor() override {}
};

using FakeField = FakeCell<TractorCell, FieldDatas>;
using FakeFactory = FakeCell<FactoryCell, Factory>;

// Takes dismissal as a flag instead of vanishing, so a test can still look at the truck after its
// delivery.
struct FakeTruck final : FarmTruck {
    void askUpdateAsset() override {}
    void askDestroy() override { dismissed = true; }

    Point park;
    Point factory;
    bool dismissed = false;
};

// Holds on to the latest truck only, but collects every experience figure in the order shown.
struct FakeMapViews final : MapViewHost {
    std::shared_ptr<FarmTruck> spawnTruck(Point park, Point factory) override {
        truck = std::make_shared<FakeTruck>();
        truck->park = park;
        truck->factory = factory;
        return truck;
    }
    void displayXp(const std::shared_ptr<FieldCell>& /*cell*/, int xp) override { shownXp.push_back(xp); }

    std::shared_ptr<FakeTruck> truck;
    std::vector<int> shownXp;
};

class FieldMgrTest : public RulesTest {
public:
    FieldMgrTest() { profile.setMapViews(host); }

    /// Sub-field (i, j) lies at (10 + j, 20 + i). The cells arrive in reverse.
    void addCells(int count = 36) {
        for (int number = count - 1; number >= 0; --number) {
            // Number 17, for example, is row 2, column 5, and lies at (15, 22).
            const int row = number / 6;
            farm().addSubFieldCell(
                cells.emplace_back(std::make_shared<FakeField>(Point{10.0 + number % 6, 20.0 + row})));
        }
        factories().addFactoryCell(distillery, Factory::TYPE_E10);
    }

    std::shared_ptr<FakeMapViews> host = std::make_shared<FakeMapViews>();
    std::vector<std::shared_ptr<FakeField>> cells;
    std::shared_ptr<FakeFactory> distillery = std::make_shared<FakeFactory>(Point{3, 4});
};

// The step takes 10 s, so the order clicked at 1000 holds the tractor until 1010 and the other one
// still waits at 1005. The call at 1019 must date the second start to 1010, when the tractor came
// free, and not to its own time: 9 of 10 s are then done.
TEST_F(FieldMgrTest, TheTractorGoesToTheOrderConfirmedFirstAndIsHandedOn) {
    field(0, 0).fix({.step = 1, .counter = 15, .click = 1002});
    field(5, 5).fix({.step = 1, .counter = 12, .click = 1000});
    farm().interpolate(1000);
    farm().interpolate(1005);
    EXPECT_TRUE(field(0, 0).isWaiting());

    EXPECT_THAT(farm().interpolate(1019), ElementsAre(1010));
    EXPECT_EQ(field(0, 0).start(), 1010);
    EXPECT_DOUBLE_EQ(field(0, 0).progress(), 0.9);
}

// Growth needs no order. It starts at 2000, when sowing ends, and its 50 s also fit into this
// call, so both ends are returned.
TEST_F(FieldMgrTest, GrowthFollowsSowingWithinOneCall) {
    field(0, 0).fix({.step = 2, .counter = 1, .start = 1990, .click = 1990, .end = 2000});
    EXPECT_THAT(farm().interpolate(2100), ElementsAre(2000, 2050));
    EXPECT_EQ(field(0, 0).state(), (FieldState{.step = 4, .end = 2050}));
}

// Growth on (0, 1) ends at 1010, but the vehicle that (0, 2) waits for is held by (0, 0) until
// 1050. The earlier end must not set off the waiting order.
TEST_F(FieldMgrTest, AJumpDoesNotHandOnAVehicleBeforeItIsFree) {
    field(0, 0).fix({.step = 0, .counter = 2, .start = 950, .click = 950, .end = 1050});
    field(0, 1).fix({.step = 3, .counter = 1, .start = 960, .click = 960, .end = 1010});
    field(0, 2).fix({.step = 0, .counter = 3, .click = 1000});
    EXPECT_THAT(farm().interpolate(1060), ElementsAre(1010, 1050));
    EXPECT_EQ(field(0, 2).start(), 1050);
}

// An order confirmed after the step that holds its vehicle has ended, within one call, starts in that call: a catch-up
// that leaps over both must not leave it waiting until the call after.
TEST_F(FieldMgrTest, AnOrderWhoseVehicleIsFreedEarlierInTheSameCallStartsInIt) {
    // The vehicle is free from 1005 and the click follows at 1008, so no step ends after the order
    // is confirmed. It therefore starts at the time of the call, 1010.
    field(0, 0).fix({.step = 0, .counter = 2, .start = 990, .click = 990, .end = 1005});
    field(0, 1).fix({.step = 0, .counter = 3, .click = 1008});
    EXPECT_THAT(farm().interpolate(1010), ElementsAre(1005));
    EXPECT_EQ(field(0, 1).start(), 1010);
}

TEST_F(FieldMgrTest, StepExperienceGrowsEverySecondLevel) {
    addCells();
    farm().initAllField();
    for (const int xp : {101, 251, 901}) {
        // Adding the difference sets the total to exactly the figure wanted, whatever the previous
        // round earned. The last round ends at 901 + 30 = 931.
        game().addXp(xp - game().xp());
        field(0, 0).fix({.counter = 1, .click = 1});
        farm().interpolate(10);
    }
    EXPECT_THAT(host->shownXp, ElementsAre(10, 20, 30));
    EXPECT_EQ(game().xp(), 931);
}

// The farm covers x 10 to 15 and y 20 to 25, and the truck parks one place outside it. Sub-field
// (2, 3) lies at (13, 22), three places from both x = 16 and y = 19; on such a tie the x side
// wins, hence (16, 22). Sub-field (1, 3) is only two places from y = 19 and parks at (13, 19).
TEST_F(FieldMgrTest, TheTruckParksBeyondTheNearestEdgeAndDelivers) {
    addCells();
    farm().initAllField();
    const struct {
        int i, j;
        Point park;
    } cases[] = {{2, 3, {16, 22}}, {5, 1, {11, 26}}, {0, 0, {9, 20}}, {1, 3, {13, 19}}, {3, 3, {16, 23}}};

    for (ServerTime time = 100; const auto& each : cases) {
        field(each.i, each.j)
            .fix({.step = 6, .counter = 1, .click = 1, .choice = {"semence_1", "engrais_1", "factory_E10"}});
        farm().interpolate(time);
        EXPECT_EQ(host->truck->park, each.park) << each.i << "," << each.j;
        EXPECT_EQ(host->truck->factory, distillery->position);
        EXPECT_FALSE(host->truck->dismissed);
        // Transport takes 10 s. Advancing time inside the call also makes it the starting time of
        // the next case, when the vehicle is free again.
        farm().interpolate(time += 10);
        EXPECT_TRUE(host->truck->dismissed);
    }
    // A harvest of 12.25 t is recorded in full, but the factory takes whole tonnes from each
    // delivery: 5 * 12 = 60, where cutting the sum of 61.25 would give 61.
    EXPECT_EQ(factories().getFactory(Product::E10).getAllBetteraves(), 5 * 12);
    EXPECT_DOUBLE_EQ(profile.records().getProduct("betterave"), 5 * 12.25);
    EXPECT_EQ(profile.records().getNbFields(), 5);
}

TEST_F(FieldMgrTest, CellsAreBoundByPositionAndRedrawnWhenTheyMayHaveChanged) {
    addCells();
    farm().initAllField();
    const auto cell = [this](int i, int j) {
        return std::static_pointer_cast<FakeField>(farm().getCellFieldAtIJ(i, j));
    };
    EXPECT_EQ(cell(2, 5)->position, (Point{15, 22}));
    EXPECT_EQ(cell(2, 5)->record->id(), "2_5");
    EXPECT_FALSE(cell(6, 0));

    // Cell (0, 0) is redrawn for its running step and (0, 2) because it has been idle for 4999 s
    // and is now deprecated. The untouched (0, 3) stays at 0, so binding a cell does not count as
    // a redraw.
    field(0, 0).fix({.step = 3, .counter = 1, .start = 4970, .click = 1, .end = 5020});
    field(0, 1).fix({.step = 3, .counter = 1, .start = 4990, .click = 1, .end = 5040});
    field(0, 2).fix({.step = 4, .end = 1});
    farm().interpolate(5000);
    EXPECT_THAT((std::array{cell(0, 0)->redraws, cell(0, 2)->redraws, cell(0, 3)->redraws}), ElementsAre(1, 1, 0));
    // The field with 20 s left comes before the one with 40 s left; passing false reverses the
    // order.
    EXPECT_THAT(farm().getAllProgressField(), ElementsAre(cell(0, 0), cell(0, 1)));
    EXPECT_THAT(farm().getAllProgressField(false), ElementsAre(cell(0, 1), cell(0, 0)));
}

// The odd cell brings the count to 36, so only the check of the shape can refuse this level.
TEST_F(FieldMgrTest, ALevelWithoutAWholeFarmIsRefused) {
    addCells(35);
    farm().addSubFieldCell(cells.emplace_back(std::make_shared<FakeField>(Point{40, 40})));
    EXPECT_ERROR(farm().initAllField(), "do not form a block of 6 x 6");
}

// The states are set after begin, which would otherwise shift their times. With 1 semence_0 and 2
// semence_1 in stock, the first is too little for a sowing and the second is enough.
TEST_F(FieldMgrTest, ForbiddenOrdersAreExplained) {
    begin("m1", 5000);
    stock().add("semence_0", 1);
    stock().add("semence_1", 2);
    field(0, 1).fix({.click = 1});
    field(0, 2).fix({.step = 2, .end = 4000});
    field(0, 3).fix({.step = 6, .end = 4000});
    field(0, 4).fix({.step = 4, .end = 1399});
    const std::pair<FieldOrder, const char*> cases[] = {
        {{0, 6}, "no sub-field"},
        {{0, 1}, "busy"},
        {{0, 0, {"semence_1"}}, "takes no semence"},
        {{0, 0, {.factoryTarget = "factory_E10"}}, "cannot deliver"},
        {{0, 2}, "needs a choice"},
        {{0, 2, {"engrais_0"}}, "needs a choice"},
        {{0, 2, {"semence_0"}}, "not enough"},
        {{0, 2, {}, true}, "is not deprecated"},
        {{0, 3, {.factoryTarget = "bakery"}}, "cannot deliver"},
        {{0, 4}, "is deprecated"},
    };
    for (const auto& [order, reason] : cases) EXPECT_THAT(farm().checkOrder(order, 5000), Optional(HasSubstr(reason)));

    EXPECT_FALSE(farm().checkOrder({0, 2, {"semence_1"}}, 5000));
    EXPECT_FALSE(farm().checkOrder({0, 4, {}, true}, 5000));
    // The field has been idle for 5000 - 1399 = 3601 s, one second over the limit, which a leeway
    // of 2 s covers.
    EXPECT_FALSE(farm().checkOrder({0, 4}, 5000, 2)) << "within the leeway";
}

/// Random farms. Each starts a mission with confirmed orders that fall due within its first 400 seconds.
class RandomFarmTest : public testing::TestWithParam<int> {
public:
    static constexpr ServerTime START = 10'000;
    static constexpr ServerTime END = START + 1500;

    /// Hears every launch, and checks the farm's invariants at that moment.
    struct Watcher final : Profile {
        void announce(std::string_view /*type*/, const Value& /*datas*/) override {
            const GameMgr& game = gameMgr();
            for (const auto& field : game.getField().getAllFieldDatas()) {
                // The same running step is met again at later launches. Keeping the pair of field
                // and step records its span once; otherwise the repeated span would look like a
                // shared vehicle.
                if (!field->inProgress() || !seen.emplace(field->id(), field->step()).second) continue;
                EXPECT_LE(field->click(), field->start());
                EXPECT_LE(field->start(), field->end());
                for (const std::string& id : game.getGame().getVehicles().getIds(field->step())) {
                    work[id].emplace(field->start(), field->end());
                }
            }
        }

        void expectNoSharedVehicle() const {
            // Without this, a farm that launched nothing would pass.
            EXPECT_FALSE(work.empty());
            for (const auto& [vehicle, spans] : work) {
                // The spans are sorted by start, so comparing each start with the end before it is
                // enough. A step may start in the very second in which the previous one ends.
                for (ServerTime freeAt = 0; const auto& [start, end] : spans) {
                    EXPECT_GE(start, std::exchange(freeAt, end)) << vehicle;
                }
            }
        }

        std::set<std::pair<std::string, int>> seen;
        std::map<std::string, std::multiset<std::pair<ServerTime, ServerTime>>> work;
    };

    // The seed is the test parameter, so repeated calls within one test build the same farm and
    // their results can be compared.
    static std::unique_ptr<Watcher> makeFarm() {
        static const SharedCatalogues catalogues = support::cataloguesOf();
        Random random(static_cast<std::uint64_t>(GetParam()));
        auto profile = std::make_unique<Watcher>();
        profile->readDocument(Profile::createDocument(*catalogues), catalogues);
        GameMgr& game = profile->gameMgr();
        profile->applyPurchase(support::itemOf(*profile, fmt::format("tractor_{}", random.below(4))), START);
        game.beginMission(support::missionOf(*profile, GetParam() % 2 == 0 ? "m2" : "m1"), START);

        for (const auto& field : game.getField().getAllFieldDatas()) {
            const std::string target(namesOf(PRODUCTS[static_cast<std::size_t>(random.below(3))]).factoryType);
            // Draws beyond the last step are folded onto it, so transport comes up more often than
            // the other steps.
            field->fix({.step = std::min(random.below(9), StepsMgr::STEP_TRANSPORT),
                        .counter = 1 + random.below(50),
                        .click = START + random.below(2) * random.below(400),
                        .choice = {"semence_0", "engrais_1", target}});
        }
        game.interpolate(START);
        return profile;
    }
};

// Vehicles must not be shared in any of the three runs, but only ticking and catching up must give
// the same document. A single jump may start an order at the time of the call instead of at its
// click, so its outcome can differ.
TEST_P(RandomFarmTest, VehiclesAreNeverSharedHoweverTimePasses) {
    const auto ticked = makeFarm();
    for (ServerTime time = START; time <= END; ++time) ticked->gameMgr().interpolate(time);
    const auto jumped = makeFarm();
    jumped->gameMgr().interpolate(END);
    const auto caughtUp = makeFarm();
    caughtUp->gameMgr().catchUp(START, END);

    for (const auto* farm : {ticked.get(), jumped.get(), caughtUp.get()}) farm->expectNoSharedVehicle();

    // A run that has ended is settled at the same time on both sides before the documents are
    // compared.
    for (auto* farm : {ticked.get(), caughtUp.get()}) {
        if (farm->gameMgr().getValidatingMission()) farm->gameMgr().settleMission(END);
    }
    EXPECT_EQ(caughtUp->toDocument().toString(), ticked->toDocument().toString());
}

// Twelve seeds: the even ones play m2, the odd ones m1.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomFarmTest, testing::Range(0, 12));

}  // namespace
}  // namespace vostrane
