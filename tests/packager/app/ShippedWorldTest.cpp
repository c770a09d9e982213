/*
 * Checks the built game data against itself: ids that the game composes must have pictures,
 * templates must hold their markers, and the roads of the map must connect. The fixture reads the
 * asset catalogue and the level once for each test and indexes them by id and by place. Asset
 * tests expand patterns with the catalogue's variables and look up the results in texture sheets,
 * templates and skeletons. Map tests walk from place to place with the shared table of steps,
 * whose order is also the order of the digits in a road piece's code.
 */
#include <set>

#include "packager/base/Source.h"
#include "platform/core/Convert.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"
#include "support/Paths.h"
#include "support/WorldTest.h"

namespace packager {
namespace {

using platform::Xml;
using Ids = std::vector<std::string>;
/// Diagonal coordinates.
using Place = std::pair<int, int>;

/// The steps through the sides of a piece's code, and the end piece that opens on each.
const std::array<Place, 4> STEPS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
// A code has one digit for each side, in the order of STEPS, and 1 means open: end4 opens only on
// side 0, the step {1, 0}.
const std::map<std::string, std::string> END_CODES{
    {"end4", "1000"}, {"end1", "0100"}, {"end2", "0010"}, {"end3", "0001"}};

Xml readBuilt(const Path& file) {
    return Xml::parse(platform::readFile(support::buildFolder() / file));
}

std::string lastPart(const std::string& name, std::string_view separator = ".") {
    // A name without the separator comes back whole.
    return platform::split(name, separator).back();
}

Place beside(Place place, std::size_t side) {
    return {place.first + STEPS[side].first, place.second + STEPS[side].second};
}

class ShippedWorld : public testing::Test {
protected:
    ShippedWorld() {
        for (const Xml& asset : catalogue.descendants("asset")) assets[asset.child("id").text()] = asset;
        for (const Xml& cell : readBuilt("package/globalFiles/lvlD.xml").descendants("cell")) {
            const int i = platform::toInt32(cell.child("i").text());
            const int j = platform::toInt32(cell.child("j").text());
            // Turns the level's diagonal layout into a plain grid: i = 6 and j = 2 give the place
            // (2, 4). One step along the first coordinate raises i by 1 and lowers j by 1; one
            // along the second raises both.
            const Place place{(i - j) / 2, (i + j) / 2};
            bases[place] = cell.child("base").text();
            if (cell.child("decor").text().starts_with("dalleRoad")) roads[place] = cell.child("decor").text();
        }
    }

    /// Every id that a pattern with the catalogue's variables stands for.
    Ids expand(const std::string& pattern) const {
        // Splitting Truck#SIZE##MOBILE_STATE# puts SIZE at index 1, so the first variable is
        // replaced and the recursion takes care of the rest. A pattern without # is a single piece
        // and ends it. Two values for the first variable and three for the second would give 6
        // ids.
        const auto pieces = platform::split(pattern, "#");
        if (pieces.size() == 1) return {pattern};
        const std::string name = "#" + pieces[1] + "#";
        const Xml variable = catalogue.select(fmt::format("vars/var[id='{}']", name).c_str()).at(0);
        Ids ids;
        for (const std::string& value : platform::split(variable.child("value").text(), ",")) {
            std::ranges::copy(expand(platform::replaceAll(pattern, name, value)), std::back_inserter(ids));
        }
        return ids;
    }

    bool opens(Place place, std::size_t side) const {
        // The last part is either a code or the name of an end piece: 1100 opens on sides 0 and 1.
        // The place must hold a road, otherwise at throws.
        const std::string piece = lastPart(roads.at(place), "_");
        return (END_CODES.contains(piece) ? END_CODES.at(piece) : piece)[side] == '1';
    }

    // Collects the road places connected to the start, by walking over neighbours. It does not ask
    // whether pieces open towards each other; that touching roads do is checked by a test of its
    // own. If dirt is barred and the start lies on dirt, the result is empty.
    std::set<Place> reachable(Place start, bool onDirt) const {
        std::set<Place> seen;
        for (std::vector<Place> open{start}; !open.empty();) {
            const Place place = open.back();
            open.pop_back();
            if (!roads.contains(place) || (!onDirt && roads.at(place).find("terre") != std::string::npos)) continue;
            // A place can be pushed by several neighbours; only its first visit goes on, which
            // also ends the walk on a circular road.
            if (!seen.insert(place).second) continue;
            for (std::size_t side = 0; side < STEPS.size(); ++side) open.push_back(beside(place, side));
        }
        return seen;
    }

    Xml catalogue = readBuilt("package/globalFiles/assets.xml");
    std::map<std::string, Xml> assets;
    std::map<Place, std::string> bases;
    std::map<Place, std::string> roads;
};

TEST_F(ShippedWorld, EveryIdThatTheGameComposesHasItsPictureInBothTiers) {
    Ids patterns{"dalleIce_#ICE_ORIENT#",
                 "dalleRoad_#VAR_ROAD#_#ROAD_ORIENT#",
                 "dalleRoad_#VAR_ROAD#_#ROAD_END_TYPE#",
                 "dalleRiver_#VAR_RIVER#_#RIVER_ORIENT#",
                 "dalleDecorFactory#FACTORY_TYPE#_#FACTORY_LVL#",
                 "dalleDecorField_#VAR_DECOR_FIELD_WITH_TEMPLATE#",
                 "dalleDecorField_#VAR_DECOR_FIELD_WITH_TEMPLATE#_#VAR_FIELD_STATES#",
                 "dalleDecorField_#VAR_DECOR_FIELD#",
                 "dalleDecorField_#VAR_DECOR_FIELD#_#VAR_FIELD_STATES#",
                 "Car#NUM_CAR##MOBILE_STATE#",
                 "Truck#SIZE##MOBILE_STATE#",
                 "Remorque#SIZE##MOBILE_STATE#_#REMORQUE_CONTENT#",
                 "Tractor#RANK#"};
    for (const Xml& item : readBuilt("server-data/conf/items.xml").descendants("export")) {
        // Exports are dotted names, and their last part serves as the id to look up.
        patterns.push_back(lastPart(item.text()));
    }
    for (const std::string tier : {"MD", "LD"}) {
        // Begins empty for each tier, so that a picture found only in MD cannot stand in for one
        // absent from LD.
        std::map<std::string, double> widths;
        for (const Path& sheet : listSources(support::buildFolder() / "package/textures" / tier / "Decor", ".xml")) {
            for (const Xml& entry : readBuilt(sheet).children())
                widths[entry.attribute("name")] = entry.number("width");
        }
        for (const std::string& pattern : patterns) {
            for (const std::string& id : expand(pattern)) {
                // A sub-field at work wears no badge, so its idle overlay is a blank pixel.
                const double least = id.ends_with("_idle") ? 1 : 8;
                // Both lookups create an empty entry for an unknown key, so an absent asset or
                // picture has width 0 and fails here with its tier and id, without stopping the
                // loop.
                EXPECT_GE(widths[lastPart(assets[id].child("export").text()) + "/0001"], least) << tier << " " << id;
            }
        }
    }
}

TEST_F(ShippedWorld, TemplatesCarryTheMarkersThatTheMapReads) {
    const Xml templates = readBuilt("package/globalFiles/export_templates.plist");
    const std::map<std::string, Ids> needs{
        {"dalleDecorField_#VAR_DECOR_FIELD_WITH_TEMPLATE#", {"mcHit", "mcTractor"}},
        {"dalleDecorFactory#FACTORY_TYPE#_#FACTORY_LVL#",
         {"mcHit", "mcPosMenu", "mcPosMenu1", "mcPosMenu2", "mcPosMenu3"}},
        {"dalleDecorAgrishop", {"mcHit"}},
        {"Truck#SIZE##MOBILE_STATE#", {"mcPosTools"}},
        {"dalleRoad_#VAR_ROAD#_1100", {"mcZone", "mcFullZone", "S1", "S2", "S1_S2_0"}}};
    for (const auto& [pattern, markers] : needs) {
        for (const std::string& id : expand(pattern)) {
            // In a plist the value follows its key as a sibling, hence the step from the key to
            // the next array. The first string of each entry in that array is the marker's name.
            const std::string path = fmt::format("dict/key[.='{}']/following-sibling::array[1]/dict/string[1]",
                                                 lastPart(assets[id].child("export_template").text()));
            Ids names;
            for (const Xml& name : templates.select(path.c_str())) names.push_back(name.text());
            // Further markers in a template are allowed; only the absence of a needed one fails.
            EXPECT_THAT(names, testing::IsSupersetOf(markers)) << id;
        }
    }
}

TEST_F(ShippedWorld, EveryVehicleAndPictureThatTheServerNamesExists) {
    const Xml skeleton = readBuilt("package/textures/LD/vehicle_db/vehicle_db_skeleton.xml");
    for (const Xml& element : readBuilt("server-data/conf/items.xml").select("vehicles//assetId")) {
        const std::string id = element.text();
        const bool isTool = id.starts_with("tool_");
        // Tools share one armature and are split after the first underscore: tool_x becomes the
        // animation x of "tools". Other ids are split before the last one, which stays with the
        // animation: Abc_x becomes _x of Abc.
        const std::size_t split = isTool ? id.find('_') + 1 : id.rfind('_');
        const Xml armature = skeleton.childWith("armature", "name", isTool ? "tools" : id.substr(0, split));
        EXPECT_TRUE(armature.childWith("animation", "name", id.substr(split))) << id;
        EXPECT_TRUE(isTool || assets[id.substr(0, split)].child("exportSkeletal")) << id;
    }
    const Path served = support::buildFolder() / "server-data";
    for (const Xml& thumb : readBuilt("server-data/conf/success.xml").select("//thumb[contains(., '.png')]")) {
        EXPECT_TRUE(std::filesystem::exists(served / thumb.text())) << thumb.text();
    }
}

TEST_F(ShippedWorld, RoadsThatTouchAreJoinedAndCarsCanDriveBetweenAllEndsOnTheEdge) {
    // Places are the keys, so two cells that fell on the same place would lower this count.
    EXPECT_EQ(bases.size(), 36U * 36U);
    std::set<Place> ends;
    for (const auto& [place, id] : roads) {
        for (std::size_t side = 0; side < STEPS.size(); ++side) {
            // Works in both directions: a piece must open towards each road beside it and nowhere
            // else. As the neighbour is checked in its own turn, an opening is matched from the
            // other side too.
            EXPECT_EQ(opens(place, side), roads.contains(beside(place, side))) << place.first << " " << place.second;
        }
        if (!END_CODES.contains(lastPart(id, "_"))) continue;
        ends.insert(place);
        // The map is 36 places wide, so only the coordinates 0 and 35 leave no remainder, and
        // these are its edges.
        EXPECT_TRUE(place.first % 35 == 0 || place.second % 35 == 0) << id;
    }
    // Stops the test here, as the next line needs a first end to start from.
    ASSERT_GE(ends.size(), 2U);
    // Reaching all ends from one of them is enough, because a way can be driven in both
    // directions. The comparison needs sorted ranges, which sets are.
    EXPECT_TRUE(std::ranges::includes(reachable(*ends.begin(), false), ends));
}

TEST_F(ShippedWorld, TheTruckCanDriveFromEveryParkPointToEveryFactory) {
    // The truck may use dirt roads, unlike the cars. A road cut off from the first one is not in
    // this set and so counts for no field or factory below.
    const std::set<Place> network = reachable(roads.begin()->first, true);
    std::map<std::string, int> counts;
    int parkPoints = 0;
    for (const auto& [place, base] : bases) {
        ++counts[base];
        int roadsBeside = 0;
        for (std::size_t side = 0; side < STEPS.size(); ++side) roadsBeside += network.contains(beside(place, side));
        // Counts pairs of a field cell and a road side, so a cell with roads on two sides adds 2.
        if (base.starts_with("dalleBaseField")) parkPoints += roadsBeside;
        EXPECT_TRUE(!base.starts_with("dalleBaseFactory") || roadsBeside > 0) << base;
    }
    EXPECT_EQ(counts["dalleBaseField_normal"], 36);
    EXPECT_EQ(parkPoints, 4 * 6);
    // A factory absent from the map gets a count of 0 by this lookup and fails, as does one that
    // is placed twice.
    for (const std::string& factory : expand("dalleBaseFactory_#VAR_BASE_FACTORY#")) EXPECT_EQ(counts[factory], 1);
}

}  // namespace
}  // namespace packager
