/*
 * Checks how containers are built from the XML structure: children and slots, states chosen by
 * suffix, anchors, faulty descriptions, and the sharing of pictures and text fields between nodes.
 * Tests first add descriptions, then call load(), and after that build nodes off the stage or
 * place them on it. Several release one node and take another, to see what is reused from the
 * pool, what is reset and what is kept. GUIAssetsMgr, Constants and Locale are shared, so a change
 * to them affects nodes placed later.
 */
#include "SmallGUI.h"
#include "ostrel/assets/AssetInstance.h"
#include "ostrel/display/UtilsMovieClip.h"
#include "ostrel/lang/Locale.h"
#include "ostrel/system/Constants.h"
#include "ostrel/system/GUIDispatcher.h"
#include "ostrel/text/OstrelTextField.h"
#include "platform/core/DocumentLimits.h"

namespace ostrel {
namespace {

/// The smallest catalogue: one that describes no asset is refused.
constexpr const char* ONE_ASSET = "<xml><assets><asset><id>a</id></asset></assets></xml>";

using Nodes = SmallGUI;

// Covers the kinds of slot side by side: a required one, an optional one and a numbered pair. The
// text and suffix saved in seenWhenBuilt show what was ready when onBuilt() ran.
class Card final : public GUILabelContainer {
public:
    using GUILabelContainer::GUILabelContainer;

    Slot<GUITextContainer> title;
    Slot<VlemButton> extra;
    std::array<Slot<GUIContainer>, 2> stars;
    std::string seenWhenBuilt;

private:
    // "_missing" comes first in the list but is not described, so it is passed over and "_down"
    // becomes the starting state.
    LabelList getLabelList() const override { return {"_missing", "_down", "_up"}; }

    void bindSlots(Slots& slots) override {
        slots.bind("title", title);
        // An array is filled from children named with the index at the end: star0 and star1.
        slots.bind("star", stars);
        slots.bindOptional("extra", extra);
    }

    // Reads a slot and the state, so it works only if both are set up before this call.
    void onBuilt() override { seenWhenBuilt = title->text() + suffix(); }
};

// The parts that the required slots ask for. The state pictures are left to each test, and nothing
// here fills the optional slot.
const std::string CARD_PARTS =
    SmallGUI::child(SmallGUI::TITLE, "title") + SmallGUI::child("Face", "star0") + SmallGUI::child("Face", "star1");

TEST_F(Nodes, ChildrenAndSlotsExistBeforeOnBuiltAndTheFirstListedStateLiesOnTop) {
    container("Card", "", child("Btn_up") + child("Btn_down") + CARD_PARTS);
    load();
    const auto card = build<Card>("Card");

    EXPECT_EQ(card->seenWhenBuilt, "Default_down");
    // The title, two stars and one state, which comes last and so lies on top. "_up" is described
    // too but not built.
    EXPECT_EQ(card->numChildren(), 4);
    EXPECT_EQ(card->getChildAt(2), card->stars[1].get());
    EXPECT_EQ(card->getChildAt(3), card->label());
    EXPECT_EQ(card->getLabelCount(), 2);
    EXPECT_FALSE(card->containsLabel("_missing"));
    EXPECT_ERROR(card->extra->select(), "the slot \"extra\" is empty");

    // Each node is numbered in the order in which it was built, though its text is written out only when asked for.
    const std::string& star = card->stars[1]->hashId();
    EXPECT_TRUE(star.starts_with("[object GUIContainer]")) << star;
    // The same string object comes back on the second call, so the text is not written out again.
    EXPECT_EQ(&star, &card->stars[1]->hashId());
    // Takes the digits behind the closing bracket.
    const auto number = [](const std::string& id) { return std::stol(id.substr(id.find(']') + 1)); };
    EXPECT_EQ(number(card->hashId()) + 1, number(card->stars[0]->hashId()));
    EXPECT_LT(number(card->stars[0]->hashId()), number(star));
}

TEST_F(Nodes, AFreedChildLeavesTheSlotOfItsName) {
    container("Card", "", child("Btn_up") + CARD_PARTS);
    load();
    const auto card = build<Card>("Card");
    const auto star = card->stars[0].get();
    // Freeing the star must empty its own slot, or the card would keep a pointer to a node that is
    // gone; the slots beside it stay filled.
    UtilsMovieClip::free(star);
    EXPECT_FALSE(card->stars[0]);
    EXPECT_TRUE(card->stars[1] && card->title);
}

TEST_F(Nodes, StatesAreRebuiltOnlyWhenTheSuffixChanges) {
    container("Card", "", child("Btn_up") + child("Btn_down") + CARD_PARTS);
    load();
    const auto card = place<Card>("Card");
    const auto first = card->label();

    // The card already shows "_down", so this changes nothing. The next call adds "_up" beside it,
    // which makes five children and leaves label() at the first state.
    card->switchLabel("_down");
    card->addLabel("_up");
    EXPECT_EQ(card->label(), first);
    EXPECT_EQ(card->numChildren(), 5);

    // The suffix is checked before the current state is given up, so a failed switch leaves the
    // card as it was.
    EXPECT_ERROR(card->switchLabel("_missing"), "Card (asset \"Card\") has no state \"_missing\" in structure.xml");
    EXPECT_EQ(card->label(), first);

    // An empty suffix takes states away: the title and the two stars remain, and "_down" has to be
    // built afresh afterwards.
    card->addLabel("");
    card->switchLabel("");
    EXPECT_EQ(card->numChildren(), 3);
    card->switchLabel("_down");
    EXPECT_NE(card->label(), first);
}

TEST_F(Nodes, FaultyDescriptionsAreErrorsThatNameTheFault) {
    // This has to come before load(), as it needs the manager not yet set up.
    EXPECT_ERROR(create<GUIContainer>("Face"), "appeller GUIAssetsMgr.init() avant le getInstance");
    container("NoTitle", "", child("Face", "star0") + child("Face", "star1"));
    container("WrongTitle", "", child("Face", "title"));
    container("Stranger", "no.such.Class", "");
    container("Orphan", "", child("Nowhere"));
    container("Ouroboros", "", child("Ouroboros"));
    container("Garbled", "", child("Face", "", "<matrix><a>wide</a></matrix>"));
    // A chain of containers, each holding the next, longer than a document may be deep.
    constexpr int CHAIN = platform::MAX_DOCUMENT_DEPTH + 1;
    for (int link = 0; link < CHAIN; ++link) {
        container(fmt::format("Link{}", link), "", child(link + 1 < CHAIN ? fmt::format("Link{}", link + 1) : "Face"));
    }
    // On a line of its own, which the error names.
    container("Loop", "", "\n" + child("Loop"));
    // Loading accepts these descriptions; their faults come to light when the asset concerned is
    // built.
    load();

    EXPECT_ERROR(build<Card>("NoTitle"), "structure.xml: Card (asset \"NoTitle\") has no child \"title\"");
    EXPECT_ERROR(build<Card>("WrongTitle"), "structure.xml: Card (asset \"WrongTitle\") cannot take a GUIContainer");
    EXPECT_ERROR(build("Stranger"), "assets.xml: the asset \"Stranger\" names the unknown class \"no.such.Class\"");
    EXPECT_ERROR(build("Orphan"), "Nowhere");
    EXPECT_ERROR(build("Ouroboros"), "\"Ouroboros\" contains itself");
    EXPECT_ERROR(build("Loop"), "structure.xml:2: the asset \"Loop\" contains itself");
    EXPECT_ERROR(build("Garbled"), "structure.xml:1: \"wide\" is not a number");
    EXPECT_ERROR(build("Link0"), "structure.xml:1: the asset \"Face\" lies deeper than 128 containers");
    // Starts one link further on, at Link1, which leaves exactly 128 containers and still builds.
    EXPECT_EQ(build(fmt::format("Link{}", CHAIN - platform::MAX_DOCUMENT_DEPTH))->numChildren(), 1);
    // An asset without a description is no fault: it gives an empty container.
    EXPECT_EQ(build("Undescribed")->numChildren(), 0);
    // Faults in the shape of the document itself are found by init(), before anything is built.
    EXPECT_ERROR(GUIAssetsMgr::init(Xml::parse(ONE_ASSET), Xml::parse("<xml/>", "structure.xml")),
                 "structure.xml:1: the root element is <xml>, not <gui>");
    EXPECT_ERROR(GUIAssetsMgr::init(
                     Xml::parse(ONE_ASSET),
                     Xml::parse("<gui><txtfields>\n<txtfield><datas/></txtfield></txtfields></gui>", "structure.xml")),
                 "structure.xml:2: <datas> has no <class>");
}

TEST_F(Nodes, AnchorsApplyAtEveryArrivalAndTheFarSidesWin) {
    container("Bar", "",
              child("Face", "pin", "<CSS><top>1</top><left>2</left><bottom>30</bottom><right>40</right></CSS>"));
    load();
    const auto bar = place("Bar");
    // Right and bottom are counted from the far corner: 2048 - 40 is 2008 and 1536 - 30 is 1506.
    // The top and left values are ignored.
    EXPECT_EQ(bar->child("pin")->position(), (Point{2008, 1506}));

    bar->removeFromParent();
    // The new corner takes effect because the bar arrives on the stage again: 1000 - 40 is 960 and
    // 500 - 30 is 470.
    Constants::getInstance().SCREEN_BOTTOM_RIGHT = {1000, 500};
    stage().addChild(bar);
    EXPECT_EQ(bar->child("pin")->position(), (Point{960, 470}));
}

TEST_F(Nodes, TheStructureTellsWhichContainersHoldAnchorsAtAnyDepth) {
    container("Bar", "", child("Face") + child("Face", "pin", "<CSS><bottom>0</bottom></CSS>"));
    container("Shelf", "", child("Face") + child("Bar"));
    container("Cupboard", "", child("Shelf") + child("Face"));
    // An empty <CSS/> sets no anchor and does not count as one.
    container("Plain", "", child("Face") + child("Face", "", "<CSS/>"));
    // A container that holds itself must not keep the search running. "Cycle" meets this loop
    // first and must still find the anchor in "Shelf" behind it.
    container("Loop", "", child("Face") + child("Loop"));
    container("Cycle", "", child("Loop") + child("Shelf"));
    load();
    const GUIAssetsMgr& assets = GUIAssetsMgr::getInstance();
    for (const char* holds : {"Bar", "Shelf", "Cupboard", "Cycle"}) EXPECT_TRUE(assets.holdsAnchors(holds)) << holds;
    for (const char* holdsNone : {"Plain", "Loop", "Face", "Undescribed"}) {
        EXPECT_FALSE(assets.holdsAnchors(holdsNone)) << holdsNone;
    }
}

TEST_F(Nodes, ASecondDestroyDoesNotFreeAPictureThatAnotherNodeHasTaken) {
    load();
    const auto first = place("Face");
    first->removeFromParent();
    const auto second = place("Face");
    // Makes sure the picture was in fact reused, without which the rest would prove nothing.
    ASSERT_EQ(second->getAsset(), first->getAsset());

    // The first node gave its picture back when it left the stage. Had this call given it back
    // again, the next node would be handed the one that the second is showing.
    first->destroy();
    EXPECT_NE(place("Face")->getAsset(), second->getAsset());
}

TEST_F(Nodes, LeavingTheStageEndsTheNodesListenersAndItsPerFrameCallback) {
    load();
    const auto node = place("Face");
    int heard = 0;
    int passes = 0;
    GUIDispatcher::getInstance().addEventListener("ping", node, [&] { ++heard; });
    node->setOnEnterFrame({this, [&] { ++passes; }});
    stepFrames(6);
    node->setOnEnterFrame(nullptr);
    stepFrames(4);
    // Six frames give three passes, as the callback runs on every other frame, and the four frames
    // after it was cleared add none.
    EXPECT_EQ(passes, 3);

    node->setOnEnterFrame({this, [&] { ++passes; }});
    // Leaving the stage must end both at once: the event sent next is not heard, and the callback
    // set just before does not run.
    node->removeFromParent();
    GUIDispatcher::getInstance().dispatchEvent(Event("ping"));
    stepFrames(4);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(passes, 3);
}

TEST_F(Nodes, ATextFollowsTheLanguageUntilCodeSetsItAndThenKeepsItInThePool) {
    container("Sign", "", child(TITLE, "txt"));
    load();
    const auto textOf = [](const auto& sign) { return sign->template child<GUITextContainer>("txt")->text(); };
    auto sign = build("Sign");
    // Off the stage the text is still the one from the description; the language is applied on
    // arrival.
    EXPECT_EQ(textOf(sign), "Default");
    Locale::setString("IDS_HELLO", "fr", "Bonjour");
    stage().addChild(sign);
    EXPECT_EQ(textOf(sign), "Bonjour");

    sign->setChildText("txt", "Salut");
    sign->child("txt")->setVisible(false);
    // The first sign still holds its text field, so this one gets a second field, which still
    // follows the language.
    EXPECT_EQ(textOf(place("Sign")), "Bonjour");
    sign->removeFromParent();
    sign = place("Sign");
    // The released field comes back with the text set by code, but its visibility is reset.
    EXPECT_EQ(textOf(sign), "Salut");
    EXPECT_TRUE(sign->child("txt")->visible());
    EXPECT_EQ(GUIAssetsMgr::getInstance().textNodeCount(), 2U);
}

TEST_F(Nodes, ANodeThatNeverReachedTheStageStillGivesItsTextsAndPicturesBack) {
    load();
    // A popup builds its content when it is asked for.
    for (int round = 0; round < 3; ++round) create<Dialog>()->label();
    EXPECT_EQ(GUIAssetsMgr::getInstance().textNodeCount(), 1U);
    EXPECT_EQ(GUIAssetsMgr::getInstance().requireAssetDesc("Face").instanceEffectiveCount(), 2);
}

TEST_F(Nodes, FiltersFollowTheTextureTierAndDoNotOutliveOneUse) {
    // Set before load(), because lengths in filters are scaled by the ratio when they are read.
    Constants::getInstance().GameRatio = 0.5;
    container("Fancy", "", child(TITLE, "txt", R"(
        <colorTransform><redMultiplier>0.5</redMultiplier><blueOffset>9</blueOffset></colorTransform>
        <filters>
          <f type="GlowFilter" blurX="8" blurY="4" strength="6" color="FF8000" alpha="1" quality="2" inner="true"/>
          <f type="some.DropShadowFilter" distance="10"/>
          <f type="ColorMatrixFilter" params="1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"/>
        </filters>)"));
    container("Plain", "", child(TITLE, "txt"));
    load();
    const auto fancy = place("Fancy");
    const OstrelTextField& field = fancy->child<GUITextContainer>("txt")->textField();
    const Filters filters = field.nativeFilters();
    ASSERT_EQ(filters.size(), 3U);
    // Blur and strength are halved, 8, 4 and 6 becoming 4, 2 and 3, while quality stays 2.
    EXPECT_EQ(std::get<GlowFilter>(filters[0]), (GlowFilter{0xFF8000, 1, 4, 2, 3, 2, true}));
    // The type is recognised behind a package prefix. Its distance is halved, and the angle, which
    // is not given, keeps the default.
    EXPECT_EQ(std::get<DropShadowFilter>(filters[1]).distance, 5);
    EXPECT_EQ(std::get<DropShadowFilter>(filters[1]).angle, DropShadowFilter{}.angle);
    EXPECT_EQ(std::get<ColorMatrixFilter>(filters[2]).matrix[19], 20);
    // Once a colour transform is given, the values it leaves out count as 0, the multipliers
    // included.
    EXPECT_EQ(field.colorTransform(), (ColorTransform{0.5, 0, 0, 0, 0, 0, 9, 0}));
    // The field is enlarged by the inverse of the ratio, 1 / 0.5, to make up for the smaller
    // texture.
    EXPECT_EQ(field.scaleX(), 2);

    fancy->removeFromParent();
    const auto plain = place("Plain");
    // The same field has been taken from the pool, so the filters and colours of its former use
    // must be gone.
    ASSERT_EQ(&plain->child<GUITextContainer>("txt")->textField(), &field);
    EXPECT_TRUE(field.nativeFilters().empty());
    EXPECT_TRUE(field.colorTransform().isIdentity());

    // The filters read while loading are those of the tier of the moment.
    plain->removeFromParent();
    Constants::getInstance().GameRatio = 0.25;
    place("Fancy");
    // Placing "Fancy" again works out the blur anew: 8 * 0.25 is 2.
    EXPECT_EQ(std::get<GlowFilter>(field.nativeFilters().at(0)).blurX, 2);
}

}  // namespace
}  // namespace ostrel
