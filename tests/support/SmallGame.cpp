/*
 * Builds a small, complete set of the game's data files in memory, with numbers simple enough to
 * work out by hand, and offers shortcuts to use it. smallGameFiles gathers the constant texts and
 * those generated by items and steps; cataloguesOf feeds such a map to the catalogue reader.
 * missionOf and itemOf then look up single entries through a profile's catalogues. RecordingHost
 * stands in for the game's popups: it logs each request as a line in asked and keeps what a test
 * needs to go on.
 */
#include "support/SmallGame.h"

#include "platform/core/Text.h"

namespace support {
namespace {

using namespace vostrane;

constexpr const char* PARAMS = R"(<params>
  <MAX_LEVELS val="0,100,250,400,600,900"/><TRUE_LEVELS val="5"/><GIFT_TYPE_LITE val="TICKET"/>
  <MAX_BETTERAVES_BY_SUB_FIELDS val="10"/><MIN_TO_MAX_DURATION val="3"/><STARS2 val="2"/><STARS3 val="1.5"/>
</params>)";

constexpr const char* FACTORIES = R"(<factories>
  <sucre><ratio>2</ratio><duration>10</duration></sucre>
  <E10><ratio>1</ratio><duration>10</duration></E10>
  <E85><ratio>0.1</ratio><duration>7</duration></E85>
</factories>)";

// The entries differ in shape on purpose of coverage: mission_0 requires no xp and is the only one
// with gains, m1 and m5 have no title, m5 has no sugar goal, and m2 has fractional goals.
constexpr const char* MISSIONS = R"(<missions>
  <mission id="mission_0"><goals><sugar>10</sugar><E10>0</E10></goals><duration>400</duration>
    <gains><coins>50</coins><tickets>2</tickets><xp>30</xp></gains><IDS_TITLE>IDS_TITLE</IDS_TITLE></mission>
  <mission id="m1"><goals><sugar>100</sugar><E10>0</E10><E85>50</E85></goals><duration>3600</duration>
    <require><xp>1</xp></require></mission>
  <mission id="m2"><goals><sugar>12.5</sugar><E10>15</E10><E85>0.7</E85></goals><duration>1000</duration>
    <require><xp>2</xp></require><IDS_TITLE>IDS_TITLE</IDS_TITLE></mission>
  <mission id="m5"><goals><E10>20</E10></goals><duration>600</duration><require><xp>5</xp></require></mission>
</missions>)";

// step1 stands before step0, and only step1 has a prerequire, so the order in the file is not the
// order of the numbers.
constexpr const char* TUTORIAL = R"(<tutorial>
  <step><require>step1_active</require><prerequire>step1_available</prerequire><popup><thumb>spread</thumb></popup></step>
  <step><require>step0_active</require><popup><thumb>plough</thumb></popup></step>
</tutorial>)";

// The level goes into the xp element and the yield into product. For example, semence_1 with 2 and
// 1.25 needs xp 2, has product 1.25 and exports art.items.semence_1. The id is passed twice
// because the placeholders are filled in order.
std::string supply(std::string_view id, int level, double yield) {
    return fmt::format(R"(<item id="{}"><shop><price>5</price><xp>{}</xp></shop><effects><product>{}</product></effects>
        <gift><IDS_MSG>IDS_GIFT</IDS_MSG><quantity>3</quantity></gift><export>art.items.{}</export></item>)",
                       id, level, yield, id);
}

/// Upgrade n costs 100 n coins and needs level n.
std::string upgrades(std::string_view container, std::string_view prefix, const std::vector<double>& speeds) {
    std::string items;
    // The level is the place in the list, counted from 0. For the tractor speeds 1, 1.2, 2 and 3,
    // tractor_2 costs 200, needs xp 2 and has speed 2, while tractor_0 is free.
    for (int level = 0; const double speed : speeds) {
        items += fmt::format(R"(<item id="{0}_{1}"><upgrade>{1}</upgrade><shop><price>{2}</price><xp>{1}</xp></shop>
            <effects><speed>{3}</speed></effects></item>)",
                             prefix, level, level * 100, speed);
        ++level;
    }
    return fmt::format("<{0}>{1}</{0}>", container, items);
}

std::string items() {
    std::string vehicles = upgrades("tractor", "tractor", {1, 1.2, 2, 3});
    // Transport is included, so every step up to it has a tool with three upgrades, filed under
    // the name that Vehicles gives it.
    for (int step = 0; step <= StepsMgr::STEP_TRANSPORT; ++step) {
        vehicles += upgrades(Vehicles::toolName(step), Vehicles::toolName(step), {1, 1.6, 2});
    }
    std::string factories;
    // The container and item prefixes differ: factory_sucre holds fact_sucre_0 at speed 1 and
    // fact_sucre_1 at speed 2.
    for (const std::string name : {"sucre", "E10", "E85"})
        factories += upgrades("factory_" + name, "fact_" + name, {1, 2});
    return fmt::format(R"(<items><semence>{}{}</semence><engrais>{}{}</engrais><vehicles>{}</vehicles>
        <factories>{}</factories><goods><item id="sucre"/><item id="TICKET"><shop><price>20</price></shop></item></goods>
        </items>)",
                       supply("semence_0", 0, 1.2), supply("semence_1", 2, 1.25), supply("engrais_0", 0, 0.8),
                       supply("engrais_1", 1, 1.2), vehicles, factories);
}

std::string steps() {
    // The stock argument is ready-made XML and is empty by default. Only steps 1 and 2 use it, for
    // one engrais and two semence.
    const auto step = [](int index, int duration, int xp, std::string_view vehicles, std::string_view stock = {}) {
        return fmt::format(R"(<step id="step_{0}"><IDS_NAME>IDS_STEP_{0}</IDS_NAME><IDS_WAIT>IDS_WAIT_{0}</IDS_WAIT>
            <duration>{1}</duration><xp>{2}</xp><deprecation>3600</deprecation>
            <require><vehicles>{3}</vehicles><stock>{4}</stock></require></step>)",
                           index, duration, xp, vehicles, stock);
    };
    // Step 3 needs no vehicle, steps 4 and 5 need a tool but no tractor, and step 5 has no
    // duration.
    return "<steps>" + step(0, 100, 10, "tractor,veh_step0") +
           step(1, 10, 1, "tractor,veh_step1", "<engrais>1</engrais>") +
           step(2, 10, 1, "tractor,veh_step2", "<semence>2</semence>") + step(3, 50, 1, "") +
           step(4, 30, 1, "veh_step4") + step(5, 0, 1, "veh_step5") + step(6, 10, 1, "tractor,veh_step6") + "</steps>";
}

}  // namespace

// Returns a new map on each call, so a test can replace or erase a file before handing the map to
// cataloguesOf without touching other tests.
DataFiles smallGameFiles() {
    return {{"params.xml", PARAMS},
            {"items.xml", items()},
            {"steps.xml", steps()},
            {"factories.xml", FACTORIES},
            {"missions.xml", MISSIONS},
            {"tutorial.xml", TUTORIAL},
            {"gains.xml", R"(<gains><code value="250"/><welcome value="300"/></gains>)"}};
}

SharedCatalogues cataloguesOf(const DataFiles& files) {
    return Catalogues::read([&](std::string_view name) {
        const auto found = files.find(name);
        // A name that is not in the map gives nullopt and not an empty text, so the reader can
        // tell an absent file from an empty one.
        return found == files.end() ? std::nullopt : std::optional(found->second);
    });
}

MissionDatas missionOf(const Profile& profile, std::string_view id) {
    MissionDatas mission;
    mission.fromDescript(profile.catalogues()->missions.childWith("mission", "id", id), profile.catalogues());
    return mission;
}

ItemDesc itemOf(const Profile& profile, std::string_view id) {
    // An id without an item throws at value, here and not later in the test.
    return profile.catalogues()->items.getItemDesc(id).value();
}

Callback<> RecordingHost::addPopupWaitForServer() {
    const int number = ++_waitNotices;
    asked.push_back(fmt::format("wait {}", number));
    // The number is captured by value, so each closing names its own notice even when several
    // overlap: "wait 1", "wait 2", "close 1".
    return {this, [this, number] { asked.push_back(fmt::format("close {}", number)); }};
}

void RecordingHost::openMissionList(const std::vector<std::shared_ptr<MissionDatas>>& missions) {
    std::vector<std::string> ids;
    for (const auto& mission : missions) ids.push_back(mission->getId());
    asked.push_back("list " + join(ids, " "));
    popUpShown = true;
}

void RecordingHost::openMissionDetails(const std::shared_ptr<MissionDatas>& mission) {
    asked.push_back("details " + mission->getUnique());
    // Kept so that the test can work on the very mission that was shown; the log holds its
    // getUnique, where the list above logs getId.
    details = mission;
    popUpShown = true;
}

void RecordingHost::askConfirmation(const std::string& text, const Callback<>& onOk) {
    asked.push_back("confirm " + text);
    // Nothing is confirmed here: the test plays the player's OK by calling confirm. A later
    // question replaces the callback of an earlier one.
    confirm = onOk;
}

}  // namespace support
