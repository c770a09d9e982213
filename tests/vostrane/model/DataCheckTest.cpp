/*
 * Checks that the shipped data files agree with one another and with the rules, and that a broken
 * one is refused with a message naming the place. Most tests load a fresh copy of the files into
 * memory, change one piece of text, and read and check the whole set again. The unchanged files
 * must pass first, or the other tests prove nothing. Because the edits search for exact text, a
 * change to the shipped data can require a change here.
 */
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "support/Paths.h"
#include "support/WorldTest.h"
#include "vostrane/model/DataCheck.h"
#include "vostrane/model/QuizzStep.h"

namespace vostrane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// The one popup class that the package below knows. The comparison is exact, so "TutoPopup" with a
// small u is refused.
constexpr std::string_view TUTORIAL_POPUP = "net.korvel.vostrane.gui.TutoPopUp";

/// A package that lacks only the names that begin with "missing".
const PackageNames PACKAGE{
    .isTutorialPopUp = [](std::string_view name) { return name == TUTORIAL_POPUP; },
    .isMapPicture = [](std::string_view id) { return !id.starts_with("missing"); },
    .isInterfacePicture = [](std::string_view id) { return !id.starts_with("missing"); },
};

using Files = std::map<std::string, std::string, std::less<>>;

// Reads the folder again at each call and returns the texts by file name, so a test can change its
// copy without touching another's.
Files shippedFiles() {
    Files files;
    for (const Path& file : listFolder(support::sourceFolder() / "content/server/conf")) {
        files[file.filename().string()] = readFile(file);
    }
    return files;
}

// An error can come from reading the catalogues or from checking them against each other and the
// package; the tests see both in the same way.
void check(const Files& files) {
    const auto catalogues = Catalogues::read([&](std::string_view name) {
        // The map's std::less<> lets it be searched with a string_view, without making a string
        // first.
        const auto found = files.find(name);
        // An absent file is given as no value rather than as an exception, which leaves the reader
        // to report it.
        return found == files.end() ? std::nullopt : std::optional(found->second);
    });
    // The achievements are not part of the catalogues and are parsed apart. The file name is
    // passed along because the parser cannot know it from the text.
    checkCatalogues(*catalogues, Xml::parse(files.at("success.xml"), "success.xml"), PACKAGE);
}

/// One shipped file with its first `from` made `to`, and what the refusal must say.
struct Edit {
    const char* file;
    const char* from;
    const char* to;
    const char* error;
};

/// The error of checking the shipped files with that edit; a failure when the file lacks `from`.
std::string errorOfEdited(const Edit& edit) {
    Files files = shippedFiles();
    std::string& text = files.at(edit.file);
    // Only the first match is changed, so `from` must occur first at the place meant: "<price>6<"
    // is found at semence_1, and the expected error names that item.
    const std::size_t at = text.find(edit.from);
    // Without this test, an edit that no longer matches would leave the files whole, and the
    // failure would not say why.
    if (at == std::string::npos) {
        ADD_FAILURE() << edit.file << " has no " << edit.from;
        return {};
    }
    text.replace(at, std::string_view(edit.from).size(), edit.to);
    return support::errorOf([&] { check(files); });
}

/// From `<item id="...">` to its end.
std::string withoutItem(std::string items, std::string_view id) {
    // The id must be the only attribute of the tag to be found. When it is not there, start is
    // npos and erase throws std::out_of_range, so a wrong id cannot pass unnoticed.
    const std::size_t start = items.find(fmt::format(R"(<item id="{}">)", id));
    const std::size_t end = items.find("</item>", start);
    // The length runs to the end of the closing tag, so no half element is left and the XML stays
    // well-formed.
    return items.erase(start, end + std::string_view("</item>").size() - start);
}

// The starting point of the other tests: the files pass as they are, so a later refusal is due to
// the edit.
TEST(DataCheckTest, TheShippedFilesHoldTogether) {
    EXPECT_NO_THROW(check(shippedFiles()));
}

TEST(DataCheckTest, ANameThatLeadsNowhereIsRefusedWithTheFileAndTheName) {
    // The package refuses names that begin with "missing", so "gui.missing_seed" is refused only
    // if "gui." is taken off before asking. Ids are compared by number as well as by text:
    // "engrais_01" clashes with "engrais_1", since both give 1. Item and picture numbers may
    // differ, so changing the asset tractor_2 produces an error about the vehicle tractor_1.
    const Edit cases[] = {
        {"items.xml", "<export>item_semence_0<", "<export>gui.missing_seed<",
         R"(items.xml: the item "semence_0" shows the picture "gui.missing_seed", which the package lacks)"},
        {"items.xml", "<export>item_E10<", "<export><", R"(items.xml: the item "E10" has no <export>)"},
        {"items.xml", "<assetId>tractor_2<", "<assetId>missing_2<", R"(the vehicle "tractor_1" shows the picture)"},
        {"items.xml", "<assetId>tool_step1_2<", "<assetId>tool<", R"(the vehicle "veh_step1_1" has no <assetId>)"},
        {"items.xml", R"(id="betterave")", R"(id="navet")", R"(items.xml: there is no item "betterave")"},
        {"items.xml", R"(id="semence_3")", R"(id="semence_X")",
         R"(items.xml: the item "semence_X" of <semence> has no whole number after its "_")"},
        {"items.xml", R"(id="engrais_3")", R"(id="engrais_01")",
         R"(items.xml: the items "engrais_1" and "engrais_01" of <engrais> have the same number)"},
        {"steps.xml", "tractor,veh_step1<", "tractor,veh_step9<", R"(steps.xml: step 1 needs the vehicle "veh_step9")"},
        {"steps.xml", "<engrais>1</engrais>", "<fumier>1</fumier>", R"(needs "fumier", a category that items.xml)"},
        {"steps.xml", "<stock/><vehicles/>", "<stock/><vehicles>veh_step3</vehicles>",
         R"(steps.xml: step 3 needs the vehicle "veh_step3", of which items.xml has no item)"},
        {"tutorial.xml", "TutoPopUp", "Shop",
         R"(tutorial.xml: step 0 names the class "net.korvel.vostrane.gui.Shop", which is no tutorial popup)"},
        {"tutorial.xml", "<thumb>Tuto_touch0<", "<thumb>missing_touch<",
         R"(tutorial.xml: step 0 shows the picture "missing_touch")"},
        {"success.xml", "TutoPopUp", "TutoPopup", R"(success.xml: the achievement "step0_active" names the class)"},
        {"success.xml", "<thumb>Tuto_step0<", "<thumb>missing<", R"(the achievement "step0_active" shows the picture)"},
    };
    // Only the telling part of a message is compared, as some entries leave out the file name.
    for (const Edit& each : cases) EXPECT_THAT(errorOfEdited(each), HasSubstr(each.error));
}

TEST(DataCheckTest, EveryLevelOfAMachineCanBeReachedFromTheFirst) {
    // Taking out one level leaves the next one with nothing to be upgraded from, so the error
    // names the item above the gap. Without tractor_0, for example, it is tractor_1 that is
    // refused. The lowest level counts as much as a middle one.
    const struct {
        const char* item;
        const char* error;
    } cases[] = {
        {"veh_step1_1", R"(items.xml: the item "veh_step1_2" has no item one upgrade below it)"},
        {"fact_E10_0", R"(items.xml: the item "fact_E10_1" has no item one upgrade below it)"},
        {"tractor_0", R"(the item "tractor_1" has no item one upgrade below it)"},
    };
    for (const auto& each : cases) {
        Files files = shippedFiles();
        files["items.xml"] = withoutItem(files["items.xml"], each.item);
        EXPECT_ERROR(check(files), each.error);
    }
    // Both the opening and the closing tag are renamed. The XML stays well-formed and the refusal
    // is about the empty category, not about the syntax.
    Files files = shippedFiles();
    files["items.xml"] = replaceAll(files["items.xml"], "<factory_E85>", "<factory_E86>");
    files["items.xml"] = replaceAll(files["items.xml"], "</factory_E85>", "</factory_E86>");
    EXPECT_ERROR(check(files), "items.xml: <factory_E85> holds no item");
}

/// Each family of value that the rules cannot hold, on the shipped files: the refusal names the file, the element
/// with the record it belongs to, and the value.
TEST(DataCheckTest, AValueOrderOrCountThatTheRulesCannotHoldIsRefusedByName) {
    // The values sit just outside a bound or in a form that a careless conversion would accept.
    // 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits, "15s" starts with a
    // valid number, and NaN makes every ordered comparison false. For an order, the error names
    // the later entry: with semence_1 raised to level 5, semence_2 at level 4 is the one refused.
    const Edit cases[] = {
        // Counts: coins, levels and quantities are whole, never negative, within 32 bits, and numbers at all.
        {"items.xml", "<price>6<", "<price>1e15<",
         R"(<price> in <item id="semence_1"> is "1e15", which is not a whole number from 0 to 2147483647)"},
        {"items.xml", "<price>6<", "<price>-1<", R"(<price> in <item id="semence_1"> is "-1")"},
        {"items.xml", "<price>6<", "<price>beaucoup<", R"(<price> in <item id="semence_1"> is "beaucoup")"},
        {"items.xml", "<price>6<", "<price>NaN<", R"(<price> in <item id="semence_1"> is "NaN")"},
        {"gains.xml", R"(<welcome value="300"/>)", R"(<welcome value="-300"/>)", R"(<welcome> value is "-300")"},
        {"missions.xml", "<coins>150<", "<coins>4294967296<", R"(<coins> in <mission id="mission_0">)"},
        {"steps.xml", "<duration>15<", "<duration>15s<", R"(<duration> in <step id="step_0"> is "15s")"},
        {"steps.xml", "<engrais>1<", "<engrais>0<", R"(<engrais> in <step id="step_1"> is "0")"},
        {"success.xml", R"(rule="1" gain="50")", R"(rule="1" gain="-50")", R"(<success id="mission1"> gain is "-50")"},
        {"items.xml", "<upgrade>1<", "<upgrade>10<", R"(<upgrade> in <item id="tractor_1"> is "10")"},
        // Factors and amounts: bounded, so that what they multiply stays a number.
        {"items.xml", "<speed>1.5<", "<speed>1e300<", R"(<speed> in <item id="tractor_1"> is "1e300")"},
        {"factories.xml", "<ratio>0.15<", "<ratio>0<", R"(<ratio> in <sucre> is "0")"},
        {"params.xml", R"(<STARS2 val="1.75"/>)", R"(<STARS2 val="1"/>)", "STARS2 1 comes after 1.1"},
        {"params.xml", R"(<MIN_TO_MAX_DURATION val="3"/>)", R"(<MIN_TO_MAX_DURATION val="0"/>)",
         R"(<MIN_TO_MAX_DURATION> val is "0", which is not a whole number from 1)"},
        // Goals: never negative, one at least above 0, each of a product that exists.
        {"missions.xml", "<sugar>2<", "<sugar>-2<", R"(<sugar> in <mission id="mission_0"> is "-2")"},
        {"missions.xml", "<sugar>2<", "<sugar>0<", R"(<goals> in <mission id="mission_0"> asks for no product)"},
        {"missions.xml", "<sugar>2<", "<sugar>NaN<", R"(<sugar> in <mission id="mission_0"> is "NaN")"},
        {"missions.xml", "<sugar>2<", "<sugar>1e-9<",
         R"(<sugar> in <mission id="mission_0"> is "1e-9", which is not a number from 0 to 1000000000, 0 or at least 0.01)"},
        {"missions.xml", "<sugar>2</sugar>", "<sugar>0</sugar><vin>5</vin>",
         R"(<vin> in <mission id="mission_0"> names no product)"},
        {"missions.xml", "<duration>300<", "<duration>0<", R"(<duration> in <mission id="mission_0"> is "0")"},
        // Orders that the rules read: thresholds up, missions by level, items of a category by level and upgrade.
        {"params.xml", "0,60,230", "0,60,50", "<MAX_LEVELS> val: the threshold 50 comes after 60"},
        {"missions.xml", "<require><xp>0<", "<require><xp>1<", R"(<require> in <mission id="mission_1">: the level 0)"},
        {"items.xml", "<price>6</price><xp>1<", "<price>6</price><xp>5<", R"(<item id="semence_2">: the level 4)"},
        // Ids: each once in its category, steps numbered as the rules name them.
        {"items.xml", R"(<item id="tractor_2">)", R"(<item id="tractor_1">)", R"(the item "tractor_1" is given twice)"},
        {"missions.xml", R"(id="mission_1")", R"(id="mission_0")", R"(the mission "mission_0" is given twice)"},
        {"steps.xml", R"(id="step_4")", R"(id="step_7")", R"(the step "step_7" is not numbered "step_0" to "step_6")"},
        {"success.xml", R"(id="mission1")", R"(id="mission2")", R"(the achievement "mission2" is earned by nothing)"},
        // Counts that a screen shows: the menu's places, the shop's.
        {"items.xml", R"(id="engrais_3")", R"(id="engrais_4")",
         R"(the item "engrais_4" of <engrais> is numbered beyond)"},
        {"items.xml", "</tractor>",
         R"(<item id="tractor_4"><export>item_tractor_3</export><assetId>tractor_4</assetId><upgrade>4</upgrade>
           <shop><xp>9</xp></shop></item></tractor>)",
         "items.xml: <tractor> holds 5 items, and the shop shows 4"},
    };
    for (const Edit& each : cases) {
        // The message must also begin with the file name, which most of the expected texts leave
        // out.
        EXPECT_THAT(errorOfEdited(each), AllOf(StartsWith(each.file), HasSubstr(each.error)));
    }
}

TEST(DataCheckTest, ANewPlayerHasAMissionAndTheTrophiesShowEveryoneThatPays) {
    Files files = shippedFiles();
    // Every mission of level 0 is raised to 1, so the missions stay in order and the only thing
    // wrong is that a new player has none. Raising just the first would fail on the order instead.
    files["missions.xml"] = replaceAll(files["missions.xml"], "<require><xp>0<", "<require><xp>1<");
    EXPECT_ERROR(check(files), "missions.xml: no mission is open at level 0");

    files = shippedFiles();
    // Adds one more achievement that pays. The trophies have places for 10, and winallsuccess is
    // the one named as left without a place.
    files["success.xml"] =
        replaceAll(files["success.xml"], R"(<success id="mission1" rule="1" gain="50">)",
                   R"(<success id="mission100" rule="100" gain="40"/><success id="mission1" rule="1" gain="50">)");
    EXPECT_ERROR(check(files), R"(the achievement "winallsuccess" pays, and the trophies have places for 10 that pay)");
}

TEST(DataCheckTest, LiteModeNeedsAnItemForItsGifts) {
    Files files = shippedFiles();
    // No item is called BILLET, so the parameter now leads nowhere.
    files["params.xml"] =
        replaceAll(files["params.xml"], R"(<GIFT_TYPE_LITE val="TICKET"/>)", R"(<GIFT_TYPE_LITE val="BILLET"/>)");
    EXPECT_NO_THROW(check(files)) << "no rule reads it outside lite mode";
    // Unlike the lookup in check(), this one throws if a file is absent, which cannot happen with
    // the complete shipped set.
    const auto find = [&](std::string_view name) { return std::optional(files.at(std::string(name))); };
    // The second argument turns lite mode on, and the refusal already comes from reading, before
    // checkCatalogues has any part in it.
    EXPECT_ERROR(Catalogues::read(find, true), R"(params.xml: GIFT_TYPE_LITE names "BILLET", which is no item)");
}

TEST(DataCheckTest, AQuizFitsItsPopups) {
    // Builds a quiz with the given number of questions and of answers to each, so that one count
    // can leave its range while the other stays valid.
    const auto quiz = [](int questions, int answers) {
        std::string text = R"(<quiz id="q"><questions>)";
        for (int question = 0; question < questions; ++question) {
            // These elements are called question and answer, while the quiz in MetaGameTest uses q
            // and a. Both are parsed, so the reader does not insist on either name.
            text += "<question><answers>";
            for (int answer = 0; answer < answers; ++answer) text += "<answer>A</answer>";
            text += "</answers><gain>10</gain></question>";
        }
        return text + "</questions></quiz>";
    };
    // Three questions of three answers is the largest quiz allowed. The next cases go one past
    // each end: 4 and 1 answers, then 4 and 0 questions.
    EXPECT_EQ(QuizzStep::parse(quiz(3, 3))->steps.size(), 3U);
    EXPECT_ERROR(QuizzStep::parse(quiz(1, 4)), "the question has 4 answers, and its popup shows 2 to 3");
    EXPECT_ERROR(QuizzStep::parse(quiz(1, 1)), "the question has 1 answers");
    EXPECT_ERROR(QuizzStep::parse(quiz(4, 2)), R"(the quiz "q" has 4 questions, and its result shows 1 to 3)");
    EXPECT_ERROR(QuizzStep::parse(quiz(0, 2)), R"(the quiz "q" has 0 questions)");
    // The range of the gain is tested at parsing too, so a quiz cannot take coins away.
    EXPECT_ERROR(QuizzStep::parse(replaceAll(quiz(1, 2), "<gain>10<", "<gain>-10<")),
                 R"(<gain> in <quiz id="q"> is "-10")");
    EXPECT_FALSE(QuizzStep::parse("")->steps.size()) << "no quiz at all";
}

}  // namespace
}  // namespace vostrane
