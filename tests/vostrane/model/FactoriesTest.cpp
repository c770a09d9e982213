#include "RulesTest.h"
#include "platform/core/Json.h"
#include "vostrane/model/GameTexts.h"

namespace vostrane {
namespace {

/// The sugar factory takes 10 s for a beet and makes 2 t of it.
class FactoriesTest : public RulesTest {
public:
    const Factory& sugar() const { return factories().getFactory(Product::Sugar); }
    void deliver(double beets, ServerTime time) const {
        factories().addGiftBetteraves(Factory::TYPE_SUCRE, beets, time);
    }
};

TEST_F(FactoriesTest, BatchesAreProcessedOneAfterTheOther) {
    begin("m1", 1000);
    deliver(30, 1100);
    deliver(5.9, 1200);
    EXPECT_TRUE(sugar().toObject()["interp_betteraves"].isNull());

    const struct {
        ServerTime to;
        double product, waiting;
    } cases[] = {{1100, 0, 35}, {1250, 30, 20}, {1400, 60, 5}, {1420, 64, 3}, {2000, 70, 0}, {1250, 30, 20}};
    for (const auto& each : cases) {
        factories().interpolate(each.to);
        EXPECT_DOUBLE_EQ(sugar().getProduct(), each.product) << each.to;
        EXPECT_DOUBLE_EQ(sugar().getAllBetteraves(), each.waiting) << each.to;
        EXPECT_DOUBLE_EQ(profile.records().getProduct("sucre"), each.product) << each.to;
    }
    EXPECT_EQ(toJson(sugar().toObject()),
              R"({"product":30,"from":1000,"betteraves":[{"start":1100,"nb":30},{"start":1200,"nb":5}],)"
              R"("interp_betteraves":[{"start":1100,"nb":15},{"start":1200,"nb":5}]})");
}

TEST_F(FactoriesTest, AnUpgradeKeepsThePastAtTheOldSpeed) {
    begin("m1", 1000);
    deliver(30, 1000);
    factories().upgradeFactory(item("fact_sucre_1"), 1100);
    EXPECT_EQ(sugar().getProductTxt() + ", " + sugar().getAllBetteravesTxt(), "20 t, 20 t");
    EXPECT_EQ(sugar().assetId(), "dalleDecorFactorySugar_2");
    EXPECT_FALSE(sugar().getNextUpgradeDescr());

    factories().interpolate(1150);
    EXPECT_DOUBLE_EQ(sugar().getProduct(), 40);
}

TEST_F(FactoriesTest, AWinEndsWhenTheGoalWasReached) {
    const struct {
        const char* name;
        double stock, beets;
        ServerTime upgradeAt, tick, end;
        double surplus;
    } cases[] = {
        {"at the very second", 0, 30, 0, 1150, 1150, 0},
        {"while still producing", 0, 30, 0, 1200, 1150, 10},
        {"long idle since", 0, 6, 0, 2000, 1150, 2},
        {"with the help of the stock", 4, 30, 0, 1135, 1130, 1},
        {"by the stock alone", 500, 0, 0, 1001, 1000, 490},
        {"committed product is corrected", 0, 30, 1140, 1150, 1145, 0},
    };
    for (const auto& each : cases) {
        profile.readDocument(Profile::createDocument(*catalogues), catalogues);
        begin("mission_0", 1000);
        stock().addSugar(each.stock);
        deliver(each.beets, 1100);
        if (each.upgradeAt > 0) factories().upgradeFactory(item("fact_sucre_1"), each.upgradeAt);
        game().interpolate(each.tick);

        const auto won = std::dynamic_pointer_cast<MissionDatasWon>(game().getValidatingMission());
        ASSERT_TRUE(won) << each.name;
        EXPECT_EQ(won->end(), each.end) << each.name;
        EXPECT_NEAR(won->getOffsetSugar(), each.surplus, 1e-9) << each.name;
    }
}

// The farm stops where the run ends. An order for the second in which the factories reach the goals waits for the
// next mission, whether the game ticks up to that second or catches up past it, and earns its experience only then.
TEST_F(FactoriesTest, NoStepStartsInTheSecondInWhichTheRunIsWon) {
    for (const bool catchingUp : {false, true}) {
        profile.readDocument(Profile::createDocument(*catalogues), catalogues);
        begin("mission_0", 1000);
        deliver(30, 1100);
        field(0, 0).fix({.step = 0, .counter = 1, .click = 1149});
        field(0, 1).fix({.step = 3, .counter = 2, .click = 1150});
        if (catchingUp) {
            game().catchUp(1000, 1200);
        } else {
            for (ServerTime second = 1001; !game().getValidatingMission(); ++second) game().interpolate(second);
        }

        const auto won = std::dynamic_pointer_cast<MissionDatasWon>(game().getValidatingMission());
        ASSERT_TRUE(won) << catchingUp;
        EXPECT_EQ(won->end(), 1150) << catchingUp;
        EXPECT_TRUE(field(0, 0).inProgress()) << catchingUp;
        EXPECT_FALSE(field(0, 1).inProgress()) << catchingUp;
        EXPECT_EQ(game().xp(), field(0, 0).xpStep()) << catchingUp;
    }
}

// The server's queue is the factory as the run left it at its end. Of the beets that reached it here, those that the
// server's queue holds are not counted twice; those of a later second, or of the end's own second that it does not
// hold, reached it after the server had settled the run, and stay.
TEST_F(FactoriesTest, TheServersQueueKeepsTheBeetsThatCameHereAfterTheEnd) {
    begin("mission_0", 1000);
    deliver(10, 1200);
    deliver(7, 1200);
    deliver(5, 1300);
    PerProduct<std::optional<FactoryQueue>> theirs;
    theirs.sugar = FactoryQueue{.from = 1200, .batches = {{1100, 4}, {1200, 10}}};
    factories().fix(theirs);
    EXPECT_EQ(toJson(sugar().toObject()["betteraves"]),
              R"([{"start":1100,"nb":4},{"start":1200,"nb":10},{"start":1200,"nb":7},{"start":1300,"nb":5}])");
}

TEST_F(FactoriesTest, ALateTickStopsAtTheTimeLimit) {
    begin("mission_0", 1000);
    deliver(30, 2151);
    game().interpolate(2230);
    const auto lost = std::dynamic_pointer_cast<MissionDatasLose>(game().getValidatingMission());
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->end(), 2200);
    EXPECT_DOUBLE_EQ(sugar().getProduct(), 9.8);

    game().settleMission(2230);
    begin("mission_0", 9000);
    game().interpolate(9010);
    EXPECT_DOUBLE_EQ(sugar().getAllBetteraves(), 24.1) << "the rest of the batch waited for this mission";
    EXPECT_DOUBLE_EQ(profile.records().getProduct("sucre"), 11.8);
}

TEST_F(FactoriesTest, ARoundingErrorDoesNotMissAGoal) {
    begin("m2", 1000);
    stock().fix({12.5, 15, 0.7 - 1e-15});
    game().interpolate(1001);
    EXPECT_TRUE(game().getValidatingMission());
}

TEST(Quantities, AreCutAfterTwoDecimalsButNotForARoundingError) {
    EXPECT_EQ(quantityText(2.999, " t"), "2.99 t");
    EXPECT_EQ(quantityText(2.9999999999999996, " t"), "3 t");
}

}  // namespace
}  // namespace vostrane
