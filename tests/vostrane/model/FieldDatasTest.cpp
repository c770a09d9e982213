/*
 * Checks how one sub-field's step reacts to vehicle purchases, breaks between missions and long
 * idleness. Tests set a state with fix, let launch, addVehicle or startMission act on it, and read
 * the times back. Times are absolute seconds, so a purchase or a new mission shows up as a moved
 * end.
 */
#include "RulesTest.h"
#include "platform/core/Json.h"

namespace vostrane {
namespace {

using FieldDatasTest = RulesTest;

TEST_F(FieldDatasTest, AFasterVehicleShortensWhatIsLeft) {
    begin("m1", 1'000'000);
    vehicles().addVehicle(item("veh_step0_2"), 1'000'000);
    FieldDatas& plough = field(0, 0);
    plough.launch(1'000'000, vehicles());
    EXPECT_EQ(plough.end(), 1'000'067);
    EXPECT_EQ(plough.assetId(), "dalleDecorField_labourer0");
    EXPECT_DOUBLE_EQ(plough.updateProgress(1'000'030, vehicles()), 1 - 37.0 / 67);
    EXPECT_EQ(plough.assetId(), "dalleDecorField_labourer1");

    // 37 of the 67 s are left. They shrink in the ratio of the new full duration, 50 s, to the old
    // one: 37 * 50 / 67 = 27.6, cut to 27. Progress is then 1 - 27 / 50 = 0.46.
    vehicles().addVehicle(item("tractor_2"), 1'000'030);
    EXPECT_EQ(plough.end(), 1'000'057);
    EXPECT_DOUBLE_EQ(plough.updateProgress(1'000'030, vehicles()), 0.46);

    // A vehicle that brings no gain must not lengthen a running step.
    vehicles().addVehicle(item("tractor_0"), 1'000'031);
    EXPECT_EQ(plough.end(), 1'000'057);
}

// 600 - 550 = 50 s were left at the freeze. The purchase halves them, and begin counts the
// remaining 25 s from its own time.
TEST_F(FieldDatasTest, AVehicleBoughtBetweenMissionsShortensTheFrozenStep) {
    field(0, 0).fix({.counter = 1, .start = 500, .click = 500, .end = 600, .reset = 550});
    vehicles().addVehicle(item("tractor_3"), 90'000);
    begin("m1", 100'000);
    EXPECT_EQ(field(0, 0).end(), 100'025);
}

// A running step keeps its rest: 600 - 550 = 50 s, so it ends at 5050; frozen after its end, it
// has 0 left, not a negative rest. An idle field keeps its idle time, 1000 - 900 = 100 s, so its
// end moves to 4900. An end of 0 must stay 0.
TEST_F(FieldDatasTest, TheTimeBetweenMissionsCountsForNothing) {
    const struct {
        const char* name;
        FieldState before;
        ServerTime start, end;
    } cases[] = {
        {"running", {.start = 500, .end = 600, .reset = 550}, 5000, 5050},
        {"running, never frozen", {.start = 500, .end = 600}, 5000, 5100},
        {"running, frozen after its end", {.start = 500, .end = 600, .reset = 900}, 5000, 5000},
        {"idle", {.end = 900, .reset = 1000}, 0, 4900},
        {"idle, never frozen", {.end = 900}, 0, 900},
        {"untouched", {.reset = 1000}, 0, 0},
    };
    for (const auto& each : cases) {
        field(0, 0).fix(each.before);
        field(0, 0).startMission(5000);
        EXPECT_EQ(std::pair(field(0, 0).start(), field(0, 0).end()), std::pair(each.start, each.end)) << each.name;
    }
}

TEST_F(FieldDatasTest, IdlenessPastTheLimitDeprecates) {
    FieldDatas& idle = field(2, 5);
    EXPECT_FALSE(idle.askDeprecated(1'000'000));
    // Idle time counts from the end of the last step: 3600 s are still allowed, 3601 are too many.
    idle.fix({.step = 4, .end = 100, .choice = {"semence_0"}});
    EXPECT_FALSE(idle.askDeprecated(3700));
    EXPECT_TRUE(idle.askDeprecated(3701));
    EXPECT_EQ(idle.assetId(), "dalleDecorField_normal");

    const FieldDatas shown = idle.cloneAndReset();
    EXPECT_EQ(shown.id(), "2_5");
    EXPECT_TRUE(shown.deprecated());
    EXPECT_EQ(shown.state(), FieldState{.end = 100});
}

TEST_F(FieldDatasTest, TheWireFormHasEveryKeyButTheResetTime) {
    FieldDatas& cleaning = field(1, 2);
    cleaning.fix({.step = 5, .counter = 4, .click = 90, .reset = 7, .choice = {.engrais = "engrais_0"}});
    cleaning.launch(100, vehicles());
    EXPECT_EQ(cleaning.updateProgress(100, vehicles()), 1) << "a step that takes no time";
    EXPECT_EQ(toJson(cleaning.toObject()),
              R"({"i":1,"j":2,"step":5,"progress":1,"counter":4,"start":100,"click":90,"end":100,"semence":null,)"
              R"("engrais":"engrais_0","factoryTarget":null,"deprecated":false,)"
              R"("lastStep":{"start":100,"end":100,"click":90,"counter":4}})");

    // The second call passes the last step and wraps round to step 0, dropping the choice but
    // keeping the end and the reset time.
    cleaning.nextStep();
    cleaning.nextStep();
    EXPECT_EQ(cleaning.state(), (FieldState{.end = 100, .reset = 7})) << "a fresh cycle";
}

}  // namespace
}  // namespace vostrane
