/*
 * Builds asset catalogues from short XML texts and checks how they expand variables, inherit
 * properties, select descriptions, pool instances and report mistakes. A catalogue is first parsed
 * into descriptions; mallocAssets then fills the pools, at once without a listener or over frames
 * of the event loop with one. The fixture is itself that listener: it records the reports and
 * moves the test clock, so that an allocation can seem slow. Several tests share the text in
 * GROUPS, and a change there shifts the values they expect.
 */
#include "ostrel/assets/AssetDesc.h"
#include "ostrel/assets/AssetInstance.h"
#include "ostrel/assets/AssetsMgr.h"
#include "ostrel/assets/VlemTemplatesMgr.h"
#include "ostrel/loader/VlemLoader.h"
#include "platform/display/DisplayObject.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::string>;

// Wraps the body in the root element without a line break, which is why mistakes in one-line
// bodies are expected at assets.xml:1.
std::shared_ptr<AssetsMgr> catalogue(std::string_view body) {
    return create<AssetsMgr>(Xml::parse(fmt::format("<xml>{}</xml>", body), "assets.xml"));
}

std::string variable(std::string_view id, std::string_view values) {
    return fmt::format("<var><id>{}</id><value>{}</value></var>", id, values);
}

Ids idsOf(const auto& descs) {
    Ids ids;
    for (const auto& desc : descs) ids.push_back(desc->id());
    return ids;
}

// The four assets differ in ancestry: loose hangs from the root, deep sits in inner within
// PRELOAD, joiner enters inner through add_group, and other belongs to PRELOAD2, whose name
// contains PRELOAD so that whole and partial matches give different results.
constexpr std::string_view GROUPS = R"(
  <instance>2</instance>
  <datas><data><id>class</id><value>Root</value></data></datas>
  <assets>
    <asset><id>loose</id><export>a.b.Rock</export></asset>
    <asset><id>joiner</id><add_groups><add_group>inner</add_group></add_groups></asset>
  </assets>
  <groups>
    <group><id>PRELOAD</id><instance>3</instance><lock_instance/>
      <file><name>farm.png</name></file>
      <datas><data><id>class</id><value>Group</value></data></datas>
      <groups><group><id>inner</id><template_alpha>0.5</template_alpha>
        <assets><asset><id>deep</id><instance>0</instance><unlock_instance/>
          <transform><scalex>2</scalex><rotation>90</rotation><dx>4</dx></transform>
          <datas><data><id>class</id><value/></data></datas>
        </asset></assets>
      </group></groups>
    </group>
    <group><id>PRELOAD2</id><file><name>town.png</name></file>
      <assets><asset><id>other</id><transform/></asset></assets>
    </group>
  </groups>)";

struct CatalogueTest : support::WorldTest, INotifyMallocAssets {
    void onMallocAssetsProgress(int done, int total) override {
        reports.push_back(fmt::format("{}/{}", done, total));
        // Simulates the time that an allocation takes; at the default cost of 0 the clock stays
        // where it is.
        clock->advance(costOfEach);
    }
    void onMallocAssetsEnd() override { reports.emplace_back("end"); }

    std::vector<std::string> reports;
    Milliseconds costOfEach = 0;
};

TEST_F(CatalogueTest, VariablesListTheirLiteralsAndRanges) {
    // Both ends of a range are included. Numbers are written afresh, so 08..10 starts with 8, and
    // an empty list still holds one value, the empty text.
    const std::pair<std::string_view, Ids> cases[] = {
        {"1..3", {"1", "2", "3"}},   {"a..c", {"a", "b", "c"}}, {"08..10", {"8", "9", "10"}}, {"", {""}},
        {"x,1..2", {"x", "1", "2"}},
    };
    for (const auto& [list, expected] : cases) {
        const AssetVarDesc parsed(Xml::parse(variable("#V#", list)));
        Ids values;
        for (int index = 0; index < parsed.length(); ++index) values.push_back(parsed.getVal(index));
        EXPECT_EQ(values, expected) << list;
    }
}

TEST_F(CatalogueTest, AnAssetStandsForEveryCombinationOfItsVariables) {
    const auto assets = catalogue("<vars>" + variable("#A#", "1..2") + variable("#B#", "x,y,z") + R"(</vars><assets>
        <asset><id>t#B##A#</id></asset><asset><id>same</id><export>e#B#</export></asset></assets>)");
    // Three values of #B# times two of #A# make six ids, #A# changing fastest. The id "same" holds
    // no variable although its export does, so it arises three times: it is listed once, with the
    // last export, and the repetition is logged.
    EXPECT_THAT(idsOf(assets->getAllAssetDescs()), ElementsAre("tx1", "tx2", "ty1", "ty2", "tz1", "tz2", "same"));
    EXPECT_EQ(assets->getAssetDescById("same")->exportName(), "ez");
    EXPECT_TRUE(wasLogged("asset dupliqué: same"));
}

TEST_F(CatalogueTest, PropertiesComeFromTheAssetThenItsGroupsThenTheRoot) {
    const auto assets = catalogue(GROUPS);
    const auto summary = [&](std::string_view id) {
        const AssetDesc& desc = assets->requireAssetDesc(id);
        return std::tuple(desc.instanceCount(), desc.lockInstance(), desc.templateAlpha(), *desc.getData("class"));
    };
    EXPECT_EQ(summary("loose"), std::tuple(2, InstanceLock::Unlocked, 0.0, "Root"));
    // Joining inner brings its alpha of 0.5 and, from PRELOAD around it, the count of 3, the lock
    // and the class.
    EXPECT_EQ(summary("joiner"), std::tuple(3, InstanceLock::Locked, 0.5, "Group"));
    // An explicit 0 and an explicit unlock on the asset win over its groups, whereas an empty
    // class value counts as absent and falls through to Group.
    EXPECT_EQ(summary("deep"), std::tuple(0, InstanceLock::Unlocked, 0.5, "Group"));

    // The rotation applies before the scale: the point (0,1) turns to (-1,0) and is then stretched
    // to (-2,0), which gives c = -2, while (1,0) turns to (0,1) and keeps b = 1. The shift of 4 is
    // not scaled.
    const Matrix turned = *assets->requireAssetDesc("deep").trans();
    EXPECT_THAT((std::array{turned.a, turned.b, turned.c, turned.d, turned.tx}),
                testing::Pointwise(testing::DoubleNear(1e-9), std::array{0.0, 1.0, -2.0, 0.0, 4.0}));
    // An empty transform element leaves no matrix, not an identity one.
    EXPECT_FALSE(assets->requireAssetDesc("other").trans());
}

TEST_F(CatalogueTest, PatternsSelectEachDescriptionOnce) {
    const auto assets = catalogue(GROUPS);
    using P = PatternAsset;
    // Results follow the order of the patterns, not of the catalogue. In the last case "er" occurs
    // in both joiner and other, but other was already selected by its group's file and is not
    // repeated.
    const std::pair<Patterns, Ids> cases[] = {
        {{}, {}},
        {{P("PRELOAD", P::FIND_ON_GROUP, P::MATCH_ALL)}, {"joiner", "deep"}},
        {{P("PRELOAD", P::FIND_ON_GROUP)}, {"joiner", "deep", "other"}},
        {{P("town", P::FIND_ON_FILE), P("er"), P("Rock", P::FIND_ON_EXPORT)}, {"other", "joiner", "loose"}},
    };
    for (const auto& [patterns, expected] : cases) EXPECT_EQ(idsOf(assets->getAssetDescs(patterns)), expected);
}

TEST_F(CatalogueTest, PoolsAreStacksThatGrowUnlessLocked) {
    const auto assets = catalogue(GROUPS);
    assets->mallocAssets(nullptr);
    // Four are taken from each pool: loose starts with 2 and grows to 4, while joiner is locked
    // and still counts 3 afterwards.
    for (const auto& [id, sizeAfterwards] : {std::pair("loose", 4), {"joiner", 3}}) {
        std::vector<std::shared_ptr<AssetInstance>> taken;
        for (int count = 0; count < 4; ++count) taken.push_back(assets->getAssetInstance(id));
        // Instance 1 is the last to be freed for the first time, so it must be handed out next. If
        // the second free of instance 0 counted, that one would come out instead.
        for (const std::size_t index : {3U, 2U, 0U, 1U, 0U}) taken[index]->free();
        EXPECT_EQ(assets->requireAssetDesc(id).instanceEffectiveCount(), sizeAfterwards);
        EXPECT_EQ(assets->getAssetInstance(id), taken[1]) << "the second free of an instance is ignored";
    }

    const auto stale = assets->getAssetInstance("loose");
    assets->freeAssets();
    EXPECT_ERROR(assets->getAssetInstance("loose"), "assets.xml: the asset \"loose\" is not allocated");
    assets->mallocAssets(nullptr);
    // The instance belongs to a pool that freeAssets has dropped; giving it back must not add it
    // to the new pool, which keeps its 2.
    stale->free();
    EXPECT_EQ(assets->requireAssetDesc("loose").instanceEffectiveCount(), 2);
    // This id is not declared in GROUPS, yet it can be requested, and each request gives another
    // instance.
    EXPECT_NE(assets->getAssetInstance("asset_vide"), assets->getAssetInstance("asset_vide"));
}

TEST_F(CatalogueTest, APoolOfPicturesIsBuiltWholeAndOneOfTemplatesAsItHandsThemOut) {
    VlemTemplatesMgr::getInstance().loadTemplates(
        Xml::parse("<plist><dict><key>Empty</key><array/></dict></plist>", "templates.plist"));
    const auto assets = catalogue(
        "<instance>4</instance><assets><asset><id>rock</id><export>a.b.Rock</export></asset>"
        "<asset><id>barn</id><export_template>Empty</export_template></asset></assets>");
    assets->mallocAssets(nullptr);
    // Baseline for the counts below. Holding every instance in the list keeps its display objects
    // alive, so the difference shows just what was built since.
    const int allocated = DisplayObject::liveCount();
    std::vector<std::shared_ptr<AssetInstance>> taken;
    // The display objects built since the catalogue allocated, and how many instances the pool counts.
    const auto take = [&](std::string_view id, int count) {
        for (int each = 0; each < count; ++each) taken.push_back(assets->getAssetInstance(id));
        return std::pair(DisplayObject::liveCount() - allocated, assets->requireAssetDesc(id).instanceEffectiveCount());
    };
    EXPECT_EQ(take("rock", 4), std::pair(0, 4));
    EXPECT_EQ(take("barn", 1), std::pair(0, 4)) << "the first is built at once, so that an error is reported then";
    const int oneBarn = take("barn", 1).first;
    // If a barn cost no display objects, the multiples expected below would hold without proving
    // anything.
    ASSERT_GT(oneBarn, 0);
    EXPECT_EQ(take("barn", 2), std::pair(3 * oneBarn, 4));
    for (const auto& instance : taken) instance->free();
    EXPECT_EQ(take("barn", 4), std::pair(3 * oneBarn, 4)) << "given back, they wait for the next";
    EXPECT_EQ(take("barn", 1), std::pair(4 * oneBarn, 5)) << "one beyond the pool's size";
}

/// A description that marks bitmaps.
class Marker final : public AssetDesc {
public:
    using AssetDesc::AssetDesc;
    using AssetDesc::markBitmap;
};

// Each description counts once among a bitmap's users, and forgets its own marks, not the counts, when freed.
TEST_F(CatalogueTest, ABitmapCountsEachDescriptionThatMarksItOnce) {
    // The one asset is there because a catalogue that describes none is refused.
    const auto assets = catalogue("<assets><asset><id>loose</id></asset></assets>");
    const Xml config = Xml::parse("<asset><id>marker</id></asset>", "assets.xml");
    const auto first = create<Marker>(config, nullptr, *assets);
    const auto second = create<Marker>(config, nullptr, *assets);
    EXPECT_EQ(first->markBitmap("only_here"), 1);
    EXPECT_EQ(first->markBitmap("shared"), 1);
    EXPECT_EQ(first->markBitmap("shared"), 1);
    EXPECT_EQ(second->markBitmap("shared"), 2);
    first->free();
    // The count stood at 2 when the first description was freed and stays so; having forgotten its
    // mark, that description is counted again, which makes 3.
    EXPECT_EQ(first->markBitmap("shared"), 3);
    EXPECT_EQ(first->markBitmap("shared"), 3);
}

TEST_F(CatalogueTest, AnAllocationRunKeepsToItsBudget) {
    const auto assets = catalogue(GROUPS);
    // At 30 ms a report, the first frame stops after two reports and leaves the rest to later
    // frames. With no cost, the run would not be seen to pause.
    costOfEach = 30;
    assets->mallocAssets(this);
    EXPECT_ERROR(assets->mallocAssets(this), "already in progress");
    EventLoop::getInstance().runFrame();
    EXPECT_THAT(reports, ElementsAre("0/4", "1/4"));
    EXPECT_FALSE(assets->requireAssetDesc("deep").isMalloc());
    EventLoop::getInstance().runFrame();
    EventLoop::getInstance().runFrame();
    EXPECT_THAT(reports, ElementsAre("0/4", "1/4", "2/4", "3/4", "4/4", "end"));

    reports.clear();
    // A selection that matches nothing still reports its total and its end, so a listener that
    // waits for the end is not left hanging.
    assets->mallocAssets(this, {PatternAsset("nothing")});
    EventLoop::getInstance().runFrame();
    EXPECT_THAT(reports, ElementsAre("0/0", "end"));
}

TEST_F(CatalogueTest, UnloadingSparesTheFilesThatAnAllocatedAssetUses) {
    const auto assets = catalogue(GROUPS);
    VlemLoader::setContent("farm.png", "farm");
    VlemLoader::setContent("town.png", "town");
    assets->mallocAssets(nullptr, {PatternAsset("deep")});
    // The files passed in are the ones to keep, so town.png survives this call although no
    // allocated asset uses it. The next call names none and drops it, while farm.png stays because
    // deep is allocated and lies within its group.
    assets->unloadAssets({LoadingFile("town.png")});
    EXPECT_TRUE(VlemLoader::getContent("town.png"));
    assets->unloadAssets();
    EXPECT_TRUE(VlemLoader::getContent("farm.png"));
    EXPECT_FALSE(VlemLoader::getContent("town.png"));
}

TEST_F(CatalogueTest, MistakesAreNamedWithTheirFile) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"<vars>" + variable("#V#", "5..3") + "</vars>",
         "assets.xml:1: variable #V#: the range \"5..3\" runs downwards"},
        {"<vars>" + variable("#V#", "1..2000000000") + "</vars>", "too long"},
        {"<assets><asset/></assets>", "assets.xml:1"},
        {"<groups><group><id>g</id><groups><group><id>g</id></group></groups></group></groups>", "nested in itself"},
        {"<assets><asset><id>a</id><export_template>x.Gone</export_template></asset></assets>",
         "assets.xml: asset \"a\": no template \"Gone\""},
        {"<assets><asset><id>a</id><exportSkeletal>boat_1</exportSkeletal></asset></assets>",
         "assets.xml: asset \"a\": no armature \"boat\""},
    };
    // Building and allocating are both inside the check, since some mistakes show in the XML alone
    // and others when a template or an armature is looked up.
    for (const auto& [body, message] : cases) EXPECT_ERROR(catalogue(body)->mallocAssets(nullptr), message);
    EXPECT_ERROR(catalogue("<groups><group><id>g</id></group></groups>"), "assets.xml:1: <xml> describes no asset");
    // An unknown id gets another message than a known one whose pool is not allocated.
    EXPECT_ERROR(catalogue("<assets><asset><id>a</id></asset></assets>")->getAssetInstance("tree"),
                 "no asset \"tree\" in assets.xml");
}

}  // namespace
}  // namespace ostrel
