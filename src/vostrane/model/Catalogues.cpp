/*
 * Parses the data files into one snapshot and refuses values that the rules could not work with.
 * Catalogues::read takes its texts from a function, so the same checks serve whatever source the
 * caller has, and it throws at the first fault instead of returning a partial snapshot.
 * fromRegistry feeds it from the registered files and keeps the last result for as long as the
 * texts and the mode stay the same. Snapshots are shared as const, so a newer reading does not
 * disturb a profile that holds an older one.
 */
#include "vostrane/model/Catalogues.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "ostrel/system/Config.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "vostrane/model/AchievementRules.h"
#include "vostrane/model/DataFiles.h"
#include "vostrane/model/DataValues.h"

namespace vostrane {
namespace {

FactoryRate readRate(const Xml& entry) {
    return {readNumber(entry, "ratio", kinds::POSITIVE_FACTOR, std::nullopt),
            readWhole(entry, "duration", kinds::POSITIVE_COUNT, std::nullopt)};
}

/// A goal of each product, and nothing else: a goal that names no product would leave a mission that asks nothing.
MissionGoals readGoals(const Xml& mission) {
    // The names are checked before the amounts are read, because the loop over the products below
    // would pass over an unknown name in silence.
    const Xml goals = mission.child("goals");
    for (const Xml& goal : goals.children()) {
        const auto names = [&](Product product) { return goal.name() == namesOf(product).key; };
        if (std::ranges::none_of(PRODUCTS, names)) throw Error("{} names no product", placeOf(goal));
    }
    MissionGoals amounts;
    for (const Product product : PRODUCTS) {
        if (goals.child(namesOf(product).key)) {
            amounts[product] = readNumber(goals, namesOf(product).key, kinds::AMOUNT, std::nullopt);
        }
    }
    // A goal of 0 is accepted beside one above it: 0 and 5 pass, while 0 and 0 throw. Without a
    // <goals> element the error points to the mission instead.
    if (std::ranges::none_of(PRODUCTS, [&](Product product) { return amounts[product].value_or(0) > 0; })) {
        throw Error("{} asks for no product", placeOf(goals ? goals : mission));
    }
    return amounts;
}

/// The mission list walks them in order and stops at the first whose level is above the player's.
std::vector<MissionDescript> readMissions(const Xml& missions) {
    std::vector<MissionDescript> read;
    UniqueIds ids("the mission");
    for (const Xml& mission : missions.children("mission")) {
        ids.add(mission, mission.attribute("id"));
        read.emplace_back(mission);
        // Comparing neighbours is enough to order the whole list: levels 0, 2, 2, 5 pass, and 0,
        // 3, 1 throws at the third. The test of the size keeps the index of the previous mission
        // from wrapping round at the first.
        if (read.size() > 1) {
            requireNotBelow(read.back().requiredLevel, read[read.size() - 2].requiredLevel,
                            placeOf(mission.child("require")), "the level");
        }
    }
    // As the levels never fall, the first mission has the lowest, and looking at it alone settles
    // whether one is open at level 0.
    if (read.empty() || read.front().requiredLevel != 0) {
        throw Error("{}: no mission is open at level 0, so a new player would have nothing to play", missions.source());
    }
    return read;
}

/// A cycle of automatic steps would never come to rest.
void requireManualStep(const StepsMgr& steps) {
    // One manual step is enough. A catalogue with no steps at all also ends in the error.
    for (int step = 0; step < steps.getNbSteps(); ++step) {
        if (!steps.isStepAutomatic(step)) return;
    }
    throw Error("steps.xml: no step needs a vehicle");
}

}  // namespace

MissionDescript::MissionDescript(const Xml& mission)
    : id(mission.attribute("id")),
      requiredLevel(readWhole(mission.child("require"), "xp", kinds::COUNT)),
      goals(readGoals(mission)),
      duration(readWhole(mission, "duration", kinds::POSITIVE_COUNT, std::nullopt)),
      coins(readWhole(mission.child("gains"), "coins", kinds::COUNT)),
      tickets(readWhole(mission.child("gains"), "tickets", kinds::COUNT)),
      xp(readWhole(mission.child("gains"), "xp", kinds::COUNT)),
      node(mission) {}

Gains Gains::fromXML(const Xml& gains) {
    const auto amount = [&](std::string_view name) {
        return readWholeChildAttribute(gains, name, "value", kinds::COUNT);
    };
    return {amount("code"), amount("welcome"), amount("dailybase"), amount("dailyfan")};
}

// Params and items are read first because the check of lite mode's gift needs both.
SharedCatalogues Catalogues::read(const Files& files, bool lite) {
    const auto parse = [&](std::string_view name) { return parseDataFile(name, files(name)); };

    auto catalogues = std::make_shared<Catalogues>();
    catalogues->lite = lite;
    catalogues->params.init(parse("params.xml"));
    catalogues->items.initialize(parse("items.xml"));
    // Every gift of lite mode carries it.
    if (lite && !catalogues->items.getItemDesc(catalogues->params.GIFT_TYPE_LITE)) {
        throw Error("params.xml: GIFT_TYPE_LITE names \"{}\", which is no item of items.xml",
                    catalogues->params.GIFT_TYPE_LITE);
    }
    catalogues->steps.initialize(parse("steps.xml"));
    requireManualStep(catalogues->steps);

    const Xml factories = parse("factories.xml");
    for (const Product product : PRODUCTS) {
        catalogues->factories[product] = readRate(factories.requireChild(namesOf(product).id));
    }

    catalogues->gains = Gains::fromXML(parse("gains.xml"));
    catalogues->missions = parse("missions.xml");
    // The descriptions are read from the document just stored, and each keeps its own node of it.
    catalogues->missionDescripts = readMissions(catalogues->missions);
    // A missing file leaves `successes` empty. A present one is checked here, though the rules
    // read their own list from it later, in readCatalogue.
    if (const auto successes = files("success.xml")) {
        catalogues->successes = Xml::parse(*successes, "success.xml");
        AchievementRules::checkCatalogue(catalogues->successes);
    }
    // A file that holds nothing but white space counts as no tutorial and is not given to the
    // parser.
    if (const auto tutorial = files("tutorial.xml"); tutorial && !trim(*tutorial).empty()) {
        catalogues->tutorial = Xml::parse(*tutorial, "tutorial.xml");
    }
    return catalogues;
}

// The pointer leads into this snapshot, so the caller must keep the snapshot alive while using it.
const MissionDescript* Catalogues::findMission(std::string_view id) const {
    const auto found = std::ranges::find(missionDescripts, id, &MissionDescript::id);
    return found == missionDescripts.end() ? nullptr : &*found;
}

SharedCatalogues Catalogues::fromRegistry() {
    // Each friend's profile asks for them, and parsing the files took a tenth of the frame that shows one. They are
    // read again only when the mode or the text of a file that the last reading used has changed.
    struct Reading {
        bool lite = false;
        std::vector<std::pair<std::string, std::optional<std::string>>> files;
        SharedCatalogues catalogues;
    };
    static std::optional<Reading> last;
    const bool lite = Config::flag("lite");
    // An absent file was noted as an empty optional, so an optional file that is registered later
    // also counts as a change.
    const auto unchanged = [](const auto& file) { return findRegisteredText(file.first) == file.second; };
    if (last && last->lite == lite && std::ranges::all_of(last->files, unchanged)) return last->catalogues;

    Reading now{.lite = lite};
    // The reading notes each file as it is asked for, so the list of files to compare needs no
    // upkeep when read() takes in another one.
    now.catalogues = read(
        [&now](std::string_view name) {
            auto text = findRegisteredText(name);
            now.files.emplace_back(name, text);
            return text;
        },
        lite);
    // Replaced after the reading has succeeded: if read() throws, the previous reading stays as it
    // was.
    last = std::move(now);
    return last->catalogues;
}

}  // namespace vostrane
