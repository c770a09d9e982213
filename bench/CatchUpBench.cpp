// Bringing a busy farm up to date after an absence: a day must cost no more than an hour that holds the same events.

#include <benchmark/benchmark.h>

#include <chrono>

#include "vostrane/model/Profile.h"

namespace vostrane {
namespace {

// A fixed time instead of the real clock, so that every run meets the same farm at the same
// moment.
constexpr ServerTime START = 1'800'000'000;
constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;
constexpr int STEP_SOWING = 2;

/// Every step takes a minute and all but growth need the tractor; the mission lasts two days and can't be won.
std::optional<std::string> dataFile(std::string_view name) {
    if (name == "params.xml") {
        return R"(<params><MAX_LEVELS val="0,100"/><MAX_BETTERAVES_BY_SUB_FIELDS val="20"/>
                  <MIN_TO_MAX_DURATION val="2"/></params>)";
    }
    if (name == "factories.xml") {
        return fmt::format("<all><sucre>{0}</sucre><E10>{0}</E10><E85>{0}</E85></all>",
                           "<ratio>1</ratio><duration>2</duration>");
    }
    if (name == "missions.xml") {
        return R"(<all><mission id="long"><goals><sugar>1e9</sugar></goals><duration>86400</duration></mission></all>)";
    }
    // The farm knows a machine and a factory only through its item.
    if (name == "items.xml") {
        std::string factories;
        for (const Product product : PRODUCTS) {
            factories += fmt::format(R"(<item id="{}0"/>)", namesOf(product).factoryItemPrefix);
        }
        return fmt::format(R"(<items><vehicles><tractor><item id="tractor_0"/></tractor></vehicles>
                              <factories><all>{}</all></factories></items>)",
                           factories);
    }
    // Other catalogues get a root element with nothing in it, so they add no entries to the farm.
    if (name != "steps.xml") return "<empty/>";

    std::string steps;
    // The bound is inclusive, because half of the fields start at STEP_TRANSPORT and it needs a
    // description too.
    for (int step = 0; step <= StepsMgr::STEP_TRANSPORT; ++step) {
        steps += fmt::format(R"(<step id="step_{}"><duration>60</duration><xp>1</xp><deprecation>7200</deprecation>
                                <require><vehicles>{}</vehicles></require></step>)",
                             step, step == StepsMgr::STEP_GROWTH ? "" : "tractor");
    }
    return "<steps>" + steps + "</steps>";
}

/// All 36 sub-fields have an order, half to sow and half to deliver. The last step ends within 40 minutes.
Xml busyFarm(const SharedCatalogues& catalogues) {
    Profile profile;
    profile.readDocument(Profile::createDocument(*catalogues), catalogues);
    MissionDatas mission;
    mission.fromDescript(catalogues->missions.child("mission"), catalogues);
    profile.gameMgr().beginMission(mission, START);

    // The number goes up before it is used, so the first field has 1, is odd and delivers, and the
    // second has 2 and sows. As the counter it also differs from field to field.
    for (std::size_t number = 0; const auto& field : profile.gameMgr().getField().getAllFieldDatas()) {
        const std::string target(namesOf(PRODUCTS[++number % PRODUCTS.size()]).factoryType);
        field->fix({.step = number % 2 == 0 ? STEP_SOWING : StepsMgr::STEP_TRANSPORT,
                    .counter = static_cast<int>(number),
                    .click = START,
                    .choice = {.factoryTarget = target}});
    }
    profile.gameMgr().interpolate(START);
    return profile.toDocument();
}

using Advance = void (*)(GameMgr& game, ServerTime to);

void inOneTick(GameMgr& game, ServerTime to) {
    game.interpolate(to);
}

// Starts from START, which has to stay the time at which busyFarm() wrote its document.
void eventByEvent(GameMgr& game, ServerTime to) {
    game.catchUp(START, to);
}

// Each iteration advances the same farm by an hour and by a day. Its last step ends within the
// hour, so both hold the same events and the ratio shows what the 23 quiet hours cost: 200 µs
// against 210 µs gives 1.05.
void catchUpADay(benchmark::State& state, Advance advance) {
    const SharedCatalogues catalogues = Catalogues::read(dataFile);
    const Xml document = busyFarm(catalogues);
    Profile profile;
    // Advancing changes the profile, so it is read afresh for each run, before the clock starts so
    // that the reading isn't timed.
    const auto secondsToAdvance = [&](int absence) {
        profile.readDocument(document, catalogues);
        const auto before = std::chrono::steady_clock::now();
        advance(profile.gameMgr(), START + absence);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    };

    double hourTotal = 0;
    double dayTotal = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        hourTotal += secondsToAdvance(HOUR);
        const double day = secondsToAdvance(DAY);
        // Only the day counts as the time of the iteration, in seconds; the hour shows up in the
        // counters.
        state.SetIterationTime(day);
        dayTotal += day;
    }
    // The total is divided by the number of iterations: 0.4 s over 2000 of them shows as 200.
    state.counters["hour_us"] = {hourTotal * 1e6, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = dayTotal / hourTotal;
    // A step is worth 1 xp in the steps.xml above, so the xp left by the last run of a day tells
    // how many steps were done.
    state.counters["steps"] = profile.gameMgr().xp();
}

// Manual time makes the benchmark use what SetIterationTime() was given, which leaves out the
// hour's run and the reading of the document.
BENCHMARK_CAPTURE(catchUpADay, client, inOneTick)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK_CAPTURE(catchUpADay, server, eventByEvent)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
}  // namespace vostrane
