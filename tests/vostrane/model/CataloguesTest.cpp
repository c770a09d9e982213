/*
 * Tests how the XML data becomes parameters, items and steps, and how the player's vehicles and
 * stock answer from them. Some tests parse a few lines of XML of their own, to control every
 * number, and the others use the catalogues that the fixture has read. Expected values therefore
 * depend either on the text in the test or on the small set of game files from the support code.
 */
#include <cmath>

#include "RulesTest.h"

namespace vostrane {
namespace {

using testing::ElementsAre;
using testing::Field;
using CataloguesTest = RulesTest;

TEST_F(CataloguesTest, LevelThresholdsGrowToAHundred) {
    ParamsMgr params;
    params.init(Xml::parse(R"(<p><MAX_LEVELS val="0, 100,300"/><TRUE_LEVELS val="12.7"/>
        <MIN_TO_MAX_DURATION val="3"/><MAX_BETTERAVES_BY_SUB_FIELDS val="20"/></p>)"));
    // Stops the test here if the list is short, because first(5) on fewer than five entries is
    // undefined.
    ASSERT_EQ(params.ALL_LEVEL.size(), 100U);
    // Three thresholds are given and the rest are computed. From the last given gap of 200, each
    // gap grows by 5000: 300 + 5200 = 5500, then 5500 + 10,200 = 15,700.
    EXPECT_THAT(std::span(params.ALL_LEVEL).first(5), ElementsAre(0, 100, 300, 5500, 15'700));
    EXPECT_EQ(params.TRUE_LEVELS, 12);
    // STARS2 is not in the XML, and an absent parameter reads as 0.
    EXPECT_EQ(params.STARS2, 0);
}

TEST_F(CataloguesTest, ABrokenFileIsNamed) {
    const struct {
        const char* file;
        const char* text;
        const char* error;
    } cases[] = {
        {"items.xml", nullptr, "items.xml: the data file is missing"},
        {"missions.xml", "<missions>\n<mission>", "missions.xml:2: not well-formed"},
        {"tutorial.xml", "<a>", "tutorial.xml"},
        {"params.xml", R"(<p><MAX_LEVELS val="5"/></p>)", "params.xml: MAX_LEVELS"},
        {"factories.xml", "<f><sucre><ratio>1</ratio></sucre></f>", "factories.xml:1: <sucre> <duration> is missing"},
        {"steps.xml", R"(<s><step id="step_0"/></s>)", "steps.xml: there are 1 steps, and the farm works with 7"},
    };
    // Each case starts from a fresh, complete set with one file spoiled. A null text leaves the
    // file out altogether, which gives the "missing" error.
    for (const auto& each : cases) {
        auto files = support::smallGameFiles();
        files.erase(each.file);
        if (each.text) files[each.file] = each.text;
        EXPECT_ERROR(support::cataloguesOf(files), each.error);
    }
}

TEST_F(CataloguesTest, ItemsAreFoundByIdCategoryAndRank) {
    const ItemsMgr& items = catalogues->items;
    EXPECT_FALSE(items.getItemDesc("spade"));
    EXPECT_EQ(item("semence_0").getOstrelAssetId(), "semence_0");
    EXPECT_EQ(item("semence_0").upgrade, ItemDesc::NO_UPGRADE);
    EXPECT_EQ(item("tractor_1").effects.product, 0);
    // A speed that the item does not give is NaN, not 0. NaN is unequal even to itself, so
    // EXPECT_EQ could not test this.
    EXPECT_TRUE(std::isnan(item("sucre").effects.speed));

    // The number is a level: semence_1 becomes the best seed at 2, and a level as low as -1 still
    // gives the first one.
    EXPECT_EQ(items.getItemOptimal("semence", -1)->id, "semence_0");
    EXPECT_EQ(items.getItemOptimal("semence", 1)->id, "semence_0");
    EXPECT_EQ(items.getItemOptimal("semence", 2)->id, "semence_1");
    EXPECT_EQ(items.prevItem(item("veh_step2_1"))->id, "veh_step2_0");
    // The first upgrade has none before it, so the result is null.
    EXPECT_FALSE(items.prevItem(item("veh_step2_0")));

    // Read once, each list is typed by what it was asked for.
    for (int call = 0; call < 2; ++call) {
        EXPECT_THAT(items.getItemDescsByCategory("semence"), testing::Each(Field(&ItemDesc::type, "semence")));
        const auto upgrades = items.getItemDescsByCategory("vehicles", "veh_step2");
        ASSERT_FALSE(upgrades.empty());
        EXPECT_EQ(upgrades.front().id + " " + upgrades.front().type, "veh_step2_0 veh_step2");
    }
    EXPECT_THAT(items.getItemDescsByCategory("spades"), testing::IsEmpty());
    EXPECT_THAT(items.getItemDescsByCategory("vehicles", "spades"), testing::IsEmpty());

    const auto tools = items.getItemDescsTools();
    ASSERT_EQ(tools.size(), 18U);
    // The type is that of the list asked for, here "tools", yet isVehicle still recognises the
    // item. It cannot rest on the type alone.
    EXPECT_EQ(tools[9].id + " " + tools[9].type, "veh_step4_0 tools");
    EXPECT_TRUE(items.isVehicle(tools[9]) && !items.isFactory(tools[9]) && items.isFactory(item("fact_E10_1")));
}

TEST_F(CataloguesTest, StepsAreFoundByIdInWhateverOrderTheFileGives) {
    std::string text;
    // Written from the last step to the first, with a duration of ten times the step number, so a
    // lookup by position would give step 0 the duration 60.
    for (int step = StepsMgr::NB_STEPS - 1; step >= 0; --step) {
        const bool sows = step == 0;
        text += fmt::format(
            R"(<step id="step_{}"><duration>{}</duration><require>{}</require></step>)", step, 10 * step,
            sows ? "<vehicles>tractor, veh_step0</vehicles><stock><engrais>1</engrais></stock>" : "<vehicles/>");
    }
    StepsMgr steps;
    steps.initialize(Xml::parse("<steps>" + text + "</steps>"));
    EXPECT_EQ(steps.getStepDuration(0), 0);
    EXPECT_EQ(steps.getStepDuration(5), 50);
    // The list is cut at the comma and not trimmed, so the second name keeps its space.
    EXPECT_THAT(steps.getRequiredVehicles(0), ElementsAre("tractor", " veh_step0"));
    EXPECT_EQ(steps.getRequiredStock(0), (RequiredStock{{"engrais", 1}}));
    // Step 1 asks for no vehicle and runs by itself, while step 0 needs two.
    EXPECT_TRUE(steps.isStepAutomatic(1) && !steps.isStepAutomatic(0));
}

TEST_F(CataloguesTest, BetterVehiclesWorkFaster) {
    vehicles().addVehicle(item("tractor_1"), 1);
    vehicles().addVehicle(item("veh_step0_1"), 1);
    EXPECT_DOUBLE_EQ(vehicles().getDurationMalus(0), 1.4);
    // Growth keeps the factor 1 whatever vehicles the player owns.
    EXPECT_EQ(vehicles().getDurationMalus(StepsMgr::STEP_GROWTH), 1);
}

TEST_F(CataloguesTest, StockListsWhatAStepCanUse) {
    stock().addItem(item("semence_1"));
    stock().addItem(item("semence_1"));
    const RequiredStock sowing{{"semence", 2}};
    EXPECT_THAT(stock().getAvailableStockItems(sowing)["semence"], ElementsAre(Field(&StockItem::id, "semence_1")));
    // With false the list turns to what the player lacks: one entry, with a count of 0.
    EXPECT_THAT(stock().getAvailableStockItems(sowing, false)["semence"], ElementsAre(Field(&StockItem::nb, 0)));
    // Two pieces of the same item share one entry, and asking about missing items has not added
    // any.
    EXPECT_EQ(stock().getAllItem().size(), 1U);

    stock().refresh(Xml::parse(R"(<stock><a id="semence_1">7</a><a id="sucre">2.5</a></stock>)"));
    // The refresh offers 7 seeds but the count stays 2; only the sugar is taken from it, and it
    // may be a fraction.
    EXPECT_EQ(stock().count("semence_1"), 2);
    EXPECT_EQ(stock().getSugar().nb, 2.5);
}

}  // namespace
}  // namespace vostrane
