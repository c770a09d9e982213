/*
 * Checks the switcher that shows one state of a container at a time, and the panel manager that
 * supplies it with described states. States come from the container's named children, from a
 * description kept per class, or from both, and are chosen by index, name or class. The
 * description is shared by all switchers, so it has to be set before a switcher is built. The last
 * tests follow the panel manager through initialising and loading, where callbacks wait until it
 * is ready.
 */
#include "ostrel/effects/StateMgr.h"

#include "ostrel/effects/ABMCPanelMgr.h"
#include "ostrel/effects/AStateContainersXML.h"
#include "ostrel/effects/EffectClasses.h"
#include "ostrel/effects/StateMarkers.h"
#include "ostrel/system/Config.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/ModuleLoader.h"
#include "platform/canvas/Stage.h"
#include "platform/canvas/SymbolLibrary.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// The lamp mixes two named states with a guide, a clip and a rectangle, which must not become
// states.
constexpr std::string_view LIBRARY = R"(<library>
  <symbol class="ui.On" base="test.Counted"/><symbol class="ui.Off"/><symbol class="ui.Broken"/>
  <symbol class="ui.Guide" base="net.korvel.ostrel.effects.Invisible"/>
  <symbol class="ui.Lamp">
    <instance of="ui.Off" name="off" x="7" alpha="0.5"><filters><glow/></filters></instance>
    <instance of="ui.Guide"/><clip/><rect width="1" height="1"/>
    <instance of="ui.On" name="on"/>
  </symbol>
</library>)";

// Covers an index gap, a state without a child, a doubled matrix that gets the state reported and
// dropped, and an ignored one with the same fault that must stay silent.
constexpr std::string_view DESCRIPTION = R"(<StateContainers>
  <stateContainer class="ui::Lamp">
    <state name="off" class="ui::Off" index="0"/>
    <state name="broken" class="ui::Broken" index="3">
      <transform.matrix>2|0|0|2|5|6</transform.matrix>
      <transform.colorTransform>1|1|1|0.25|9|0|0|0</transform.colorTransform>
    </state>
    <state name="twice" class="ui::On" index="4"><transform.matrix/><transform.matrix/></state>
  </stateContainer>
  <stateContainer class="ui::Other">
    <state name="skipped" class="ui::On" index="0"><ignore/><transform.matrix/><transform.matrix/></state>
  </stateContainer>
</StateContainers>)";

// Counts how often it is retired. As a persistent state it is told so through destroyState() and
// remains a child of its container.
struct Counted : native::Sprite, PersistantState {
    void destroyState() override { ++retirements; }
    int retirements = 0;
};

class StateMgrTest : public support::WorldTest {
protected:
    StateMgrTest() {
        registerEffectClasses();
        native::NodeClasses::getInstance().add<Counted>("test.Counted");
        native::loadSymbolLibrary(LIBRARY, "fixture", *native::Domain::application());
        lamp = native::Domain::application()->instantiate<native::Sprite>("ui.Lamp");
    }

    // Handed to initialize() as the callback that fills in the description.
    static void describeStates() { AStateContainersXML::description() = DESCRIPTION; }

    static std::vector<std::string> namesOf(const StateMgr& switcher) {
        std::vector<std::string> names;
        for (const auto& state : switcher.states()) names.push_back(state.n);
        return names;
    }

    std::shared_ptr<native::Sprite> lamp;
};

TEST_F(StateMgrTest, SwitchesBetweenItsChildrenByIndexNameAndClass) {
    std::vector<std::string> changes;
    StateMgr switcher(lamp, 0, {this, [&](StateEvent& event) { changes.push_back(event.curState->name()); }});
    // Indices run from the topmost child down: on lies above off and so becomes 0.
    EXPECT_THAT(namesOf(switcher), ElementsAre("on", "off"));
    // This is the child placed by the library, retired while the switcher was built. The state on
    // show is a fresh instance of the same class, whose own count is still 0.
    EXPECT_EQ(lamp->childByName<Counted>("on")->retirements, 1);

    const auto on = std::dynamic_pointer_cast<Counted>(switcher.state());
    // The first three keys name the state already on show; the others are out of range or unknown.
    // A refusal also leaves the current state unretired.
    for (const StateKey& refused :
         std::vector<StateKey>{0, "on", StateClass{"ui::On"}, 2, -2, "dim", StateClass{"X"}}) {
        EXPECT_FALSE(switcher.setState(refused));
    }
    EXPECT_EQ(on->retirements, 0);

    EXPECT_TRUE(switcher.setState("off"));
    EXPECT_EQ(on->retirements, 1);
    EXPECT_EQ(lamp->children().back(), switcher.state());
    EXPECT_EQ(on->parent(), lamp.get());
    // The new instance takes over position, alpha and filters of the child it replaces.
    EXPECT_EQ(switcher.state()->x(), 7);
    EXPECT_EQ(switcher.state()->alpha(), 0.5);
    EXPECT_EQ(switcher.state()->filters().size(), 1u);

    // The class is accepted with a dot as well as with the double colon.
    EXPECT_TRUE(switcher.setState(StateClass{"ui.On"}));
    switcher.removeOnChangeListener(this);
    switcher.flush();
    EXPECT_FALSE(switcher.index());
    EXPECT_TRUE(switcher.setState(StateMgr::RANDOM_STATE));
    // The first entry is the start state, so building the switcher already notifies. The random
    // choice comes after the listener was removed and adds nothing.
    EXPECT_THAT(changes, ElementsAre("on", "off", "on"));

    EXPECT_ERROR(toStateKey(1.5), "supported data type : int, String, Class = 1.5");
    // Without any state even a random choice has nothing to pick and is refused.
    EXPECT_FALSE(StateMgr(create<native::Sprite>()).setState(StateMgr::RANDOM_STATE));
}

TEST_F(StateMgrTest, ADescriptionGivesIndicesAndStatesThatHaveNoChild) {
    ABMCPanelMgr::initialize({}, describeStates);
    EXPECT_TRUE(wasLogged("+ d'une transform.matrix pour le stateContainer ui::Lamp state twice - ui::On"));
    EXPECT_FALSE(wasLogged("skipped"));
    // The two entries are off and broken; neither twice nor the container ui::Other is counted.
    EXPECT_TRUE(wasLogged("(2 entrées, 1 (UI)StateContainers"));

    StateMgr switcher(lamp, "broken");
    // The description puts off at 0 and broken at 3. The child on has no entry and fills the first
    // free index, 1, which leaves 2 as an unnamed gap that cannot be chosen.
    EXPECT_THAT(namesOf(switcher), ElementsAre("off", "on", "", "broken"));
    EXPECT_EQ(switcher.state()->matrix(), (Matrix{2, 0, 0, 2, 5, 6}));
    EXPECT_EQ(switcher.state()->colorTransform(), (ColorTransform{.alphaMultiplier = 0.25, .redOffset = 9}));
    EXPECT_FALSE(switcher.setState(2));
    EXPECT_EQ(switcher.index(), 3);
    // The described state off still gets its position from the child of that name.
    EXPECT_EQ(switcher.getStateSprite(0)->x(), 7);
}

TEST_F(StateMgrTest, AChildOfAnotherClassTakesTheDescribedStateOutOfItsClass) {
    // The description says ui::Broken for off, but the child of that name is of ui::Off; the child
    // decides, and the class lookup follows it.
    StateMgr::xmlDescriptionList() = StateDescriptionList{{"ui::Lamp", {{"off", {"ui::Broken", 0}}}}};
    StateMgr switcher(lamp, "on");
    EXPECT_FALSE(switcher.contains(StateClass{"ui::Broken"}));
    EXPECT_TRUE(switcher.setState(StateClass{"ui::Off"}));
    EXPECT_EQ(switcher.state()->name(), "off");

    // Another described state of that class keeps it.
    StateMgr::xmlDescriptionList() =
        StateDescriptionList{{"ui::Lamp", {{"broken", {"ui::Broken", 3}}, {"off", {"ui::Broken", 0}}}}};
    StateMgr other(lamp);
    EXPECT_TRUE(other.setState(StateClass{"ui::Broken"}));
    EXPECT_EQ(other.state()->name(), "broken");
}

TEST_F(StateMgrTest, AFaultyDescriptionIsNamed) {
    // One fault each: a class that does not exist, a negative index, and a matrix with two
    // numbers. The error has to quote the faulty value.
    for (const auto& [description, error] : std::vector<std::pair<StateDescription, std::string>>{
             {{"ui::Gone"}, "ui::Gone"}, {{"ui::On", -1}, "index -1"}, {{"ui::On", 0, "1|0"}, "1|0"}}) {
        StateMgr::xmlDescriptionList() = StateDescriptionList{{"ui::Lamp", {{"odd", description}}}};
        EXPECT_ERROR(StateMgr{lamp}, error);
    }
}

TEST_F(StateMgrTest, ThePanelManagerCallsBackOnceItIsReadyAndReadsTheStatesOnce) {
    std::vector<std::string> calls;
    const ABMCPanelMgr::InitCallback note{this, [&](const Value& argument) { calls.push_back(argument.toText()); }};
    ABMCPanelMgr::initialize({}, describeStates, note, "early");
    // Nothing has been loaded yet, so the callback and its argument are kept for later.
    EXPECT_TRUE(calls.empty());

    ABMCPanelMgr::load(nullptr, "game.symbols");
    ABMCPanelMgr::initialize([&] { calls.emplace_back("clips"); }, [] { FAIL() << "read twice"; }, note, 0);
    // The clips are made first, then the waiting callback runs, then the one of this call. The
    // states are not read again, or the second function would fail the test.
    EXPECT_THAT(calls, ElementsAre("clips", "early", ""));
    EXPECT_TRUE(wasLogged("xml déja chargé"));
    EXPECT_EQ(ABMCPanelMgr::settings().moduleLoadingExceptionList.back(), "game.symbols");
}

TEST_F(StateMgrTest, ThePanelIsLoadedUnderItsSettingAndAMissingOneIsLogged) {
    Config::set("debugGenerateBMC", true);
    ABMCPanelMgr::load(&native::Stage::getInstance(), "root.symbols");
    // Loading ends later than the call, so pending work has to run before the log is read.
    settle();
    EXPECT_TRUE(wasLogged("cannot load the module \"BMCPanel.symbols\""));

    writePackageFile("dev/BMCPanel.symbols", R"(<library><symbol class="Panel"/><root><clip/></root></library>)");
    // The third argument is put in front of the module's file name, which is how the file written
    // above is found.
    const auto loader = ABMCPanelMgr::load(&native::Stage::getInstance(), "root.symbols", "dev/");
    settle();
    EXPECT_EQ(loader->numChildren(), 1);
    EXPECT_EQ(loader->x(), 724);
    // Classes of the loaded module land in the application domain, where other code can look them
    // up.
    EXPECT_TRUE(native::Domain::application()->hasDefinition("Panel"));
    EXPECT_EQ(ABMCPanelMgr::getInstance(), nullptr);
}

}  // namespace
}  // namespace ostrel
