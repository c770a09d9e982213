/*
 * Checks how modules, popups and screens open, become touchable and close, by stepping frames
 * against a test clock. A launch shows the "_open" state, if there is one to play, and then the
 * "_inter" content; meanwhile that content may be built off the display list and its texts drawn a
 * few at a time, so that the last frame has little left to do. The fixture describes the
 * containers, and small subclasses supply tweens, long texts or nested states. Later tests cover
 * work queued with stepAfter() and the hand-over between screens in ScreenMgr.
 */
#include <algorithm>
#include <iterator>
#include <set>

#include "SmallGUI.h"
#include "ostrel/gui/GUIClasses.h"
#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/gui/ScreenMgr.h"
#include "ostrel/gui/TweenVars.h"
#include "ostrel/text/OstrelTextField.h"
#include "platform/display/Clip.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Waits, then shows what its data picks.
class Picking final : public GUILabelContainer {
public:
    using GUILabelContainer::GUILabelContainer;

private:
    // The first state listed is the one shown at the start, so "_pick" stays unbuilt until it is
    // asked for.
    LabelList getLabelList() const override { return {"_wait", "_pick"}; }
};

// Describes containers that differ in which states they have. A state is found by the suffix of a
// child's id, so "Still" can borrow "Dialog_inter" as its own content, and a container without an
// "_open" child has no opening to show.
class Modules : public SmallGUI {
public:
    static constexpr int WORDY_TEXTS = 6;

    Modules() {
        container("Still_open", TRANSITION, child("Face"));
        container("Still", "", child("Still_open") + child("Dialog_inter"));
        container("Title", "", child("Dialog_inter") + child("Dialog_close"));
        container("Options", "", child("Dialog_inter"));
        container("Tweened", "", child("Still_open") + child("Dialog_inter") + child("Dialog_close"));
        container("Growing", "", child("Still_open") + child("Dialog_inter"));
        // The class has to be registered under "test" for the container below to name it as
        // test.Picking.
        registerGUIClasses<Picking>("test");
        container("Picking_wait", "", child("Face"));
        container("Picking_pick", "", child(TITLE, "txtTitle"));
        container("Picking", "test.Picking", child("Picking_wait") + child("Picking_pick"));
        container("Choice_inter", CONTENT, child("Picking", "states"));
        container("Choosing", "", child("Still_open") + child("Choice_inter"));
        std::string texts;
        // Gives txt0 to txt5, the names by which the tests look the fields up again.
        for (int text = 0; text < WORDY_TEXTS; ++text) texts += child(TITLE, "txt" + std::to_string(text));
        container("Wordy_inter", CONTENT, texts);
        container("Wordy", "", child("Still_open") + child("Wordy_inter"));
        container("Prompt", "", child("Wordy_inter"));
        container("Lopsided", "", child("Wordy_inter"));
        load();
    }

    /// Steps two frames: the one that asked builds nothing, the next builds the content off the display list.
    std::shared_ptr<GUIContainer> builtInTheNextFrame(const Module& module) {
        stepFrames(1);
        EXPECT_EQ(module.preparedLabel(), nullptr) << "built in the frame that asked";
        stepFrames(1);
        const auto prepared = module.preparedLabel();
        EXPECT_NE(prepared, nullptr);
        // ASSERT macros return from a void function and cannot be used here, so a null result is
        // reported, skipped and handed back. Callers assert on it before they go on.
        if (prepared) {
            EXPECT_EQ(prepared->parent(), nullptr);
        }
        return prepared;
    }

    // Measures on the test clock, which moves by whole frames, so the result can exceed the real
    // duration by a frame or so. Tests compare it with a range for that reason.
    Milliseconds timeUntilTouchable(const Module& module) {
        const Milliseconds start = clock->now();
        EXPECT_TRUE(stepUntil([&] { return module.touchable(); }));
        return clock->now() - start;
    }
};

// The tween ends at x 100, which lets a test see that it ran to its end.
class Fading final : public Module {
    using Module::Module;
    std::shared_ptr<Tween> getOpenTween() override { return Tween::to(this, 0.5, {}, tween::x(100)); }
};

/// Knows ahead which state its data will show.
class Choosing final : public Module {
public:
    using Module::Module;
    std::shared_ptr<Tween> getOpenTween() override { return Tween::to(this, 0.5, {}, tween::x(100)); }

private:
    // Called with the content built ahead. Naming the state here has the nested container build it
    // ahead as well, without showing it yet.
    void prepareStates(GUIContainer& content) override { content.child<Picking>("states")->prepareLabel("_pick"); }
};

/// Opens at once.
class Prompt final : public PopUp {
    using PopUp::PopUp;
};

/// Opens at once, with one long text among the short ones.
class Lopsided final : public PopUp {
    using PopUp::PopUp;

    // Makes txt2 far longer than its five neighbours before the drawing ahead begins.
    void prepareStates(GUIContainer& content) override {
        content.child<GUITextContainer>("txt2")->setText(std::string(200, 'w'));
    }
};

// A popup with a tweened opening, unlike Prompt and Lopsided, so there is a time during which its
// content is not yet needed.
class Growing final : public PopUp {
    using PopUp::PopUp;
    std::shared_ptr<Tween> getOpenTween() override { return Tween::to(this, 0.5, {}, tween::x(100)); }
};

/// The text fields under `node` that hold a drawing.
int drawnTexts(const DisplayObject& node) {
    // Walks the tree depth first. A text field counts once it has a child, since its drawing is
    // added as one; a node that is no Sprite has no children to visit and counts as 0.
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite) return 0;
    int drawn = dynamic_cast<const OstrelTextField*>(sprite) && sprite->numChildren() > 0 ? 1 : 0;
    for (const DisplayObjectPtr& child : sprite->children()) drawn += drawnTexts(*child);
    return drawn;
}

// Its transition lies over the content instead of taking its place, and the opening does not end
// until the content reports itself ready.
class Overlaid final : public Module {
    using Module::Module;
    std::string_view getOpenType() const override { return TweenVars::TYPE_ADDED; }
    bool waitManualReady() const override { return true; }
};

TEST_F(Modules, AClipTransitionPlaysByElapsedTimeAndThenTheContentIsBuiltAnew) {
    const auto module = place<Module>("Dialog");
    const auto firstContent = module->label();
    module->launch();
    const auto clip = std::dynamic_pointer_cast<Clip>(module->label()->content());
    stepFrames(8);
    // The clip follows elapsed time and not the number of steps, so after eight steps its frame is
    // allowed a small range.
    EXPECT_THAT(clip->currentFrame(), testing::AllOf(testing::Ge(6), testing::Le(8)));
    EXPECT_FALSE(module->touchable());

    // This is the time left after the eight frames above, not the length of the whole transition.
    EXPECT_NEAR(timeUntilTouchable(*module), 290, 40);
    EXPECT_EQ(module->suffix(), "_inter");
    // No content was prepared during a clip transition, so a new one replaces the content that
    // existed before the launch.
    EXPECT_NE(module->label(), firstContent);
}

TEST_F(Modules, AHalfSecondTweenLastsAboutHalfASecond) {
    const auto module = place<Fading>("Still");
    module->launch();
    // The lower bound proves that the opening is not cut short; the upper one leaves room for
    // whole frames and for the start and end of the tween.
    EXPECT_THAT(timeUntilTouchable(*module), testing::AllOf(testing::Ge(500), testing::Le(700)));
    EXPECT_EQ(module->x(), 100);
}

TEST_F(Modules, ATweenedOpeningBuildsTheContentAheadAndThenShowsThatOne) {
    const auto module = place<Fading>("Still");
    module->launch();
    ASSERT_TRUE(stepUntil([&] { return module->preparedLabel() != nullptr; }));
    const auto prepared = module->preparedLabel();
    EXPECT_EQ(module->suffix(), "_open");
    EXPECT_EQ(prepared->parent(), nullptr);
    EXPECT_FALSE(module->touchable());
    // The text is drawn while the opening still plays, which the unchanged suffix on the next line
    // confirms.
    ASSERT_TRUE(stepUntil([&] { return drawnTexts(*prepared) == 1; }));
    EXPECT_EQ(module->suffix(), "_open");

    timeUntilTouchable(*module);
    // The prepared content itself is moved onto the display list, not a second copy, and the
    // module then lets go of its reference to it as prepared.
    EXPECT_EQ(module->label(), prepared);
    EXPECT_EQ(prepared->parent(), module.get());
    EXPECT_EQ(module->preparedLabel(), nullptr);
    EXPECT_EQ(module->x(), 100);
}

// Half a second has some fifteen frames: the work goes on between the scheduler's passes as well, one text a frame.
TEST_F(Modules, AnOpeningSharesItsWorkAheadOutOverItsFramesButTheFirstAndTheLast) {
    const auto module = place<Fading>("Wordy");
    module->launch();
    const auto prepared = builtInTheNextFrame(*module);
    ASSERT_NE(prepared, nullptr);
    std::vector<int> drawn{drawnTexts(*prepared)};
    // The bound of 60 ends the loop if the module never becomes touchable.
    while (!module->touchable() && drawn.size() < 60) {
        stepFrames(1);
        drawn.push_back(drawnTexts(*prepared));
    }
    // Seeing each count from 0 to 6 means that no frame drew two texts; the loop below states the
    // same as a difference of at most one between neighbours.
    EXPECT_THAT(drawn, testing::IsSupersetOf({0, 1, 2, 3, 4, 5, WORDY_TEXTS}));
    for (std::size_t frame = 1; frame < drawn.size(); ++frame) EXPECT_LE(drawn[frame] - drawn[frame - 1], 1);
    ASSERT_GE(drawn.size(), 2U);
    // The last entry belongs to the frame in which the module became touchable, so the one before
    // it must already show the six texts.
    EXPECT_EQ(drawn[drawn.size() - 2], WORDY_TEXTS) << "a text was left to the frame that ends the opening";
}

TEST_F(Modules, APopUpBuiltAheadOfItsLaunchShowsWhatWasBuilt) {
    const auto early = place<Prompt>("Prompt");
    early->prepareAhead();
    const auto prepared = builtInTheNextFrame(*early);
    ASSERT_NE(prepared, nullptr);
    // Building and drawing are kept apart: the frame that builds the content draws none of its
    // texts.
    EXPECT_EQ(drawnTexts(*prepared), 0);
    stepFrames(Module::AHEAD_FRAMES);
    EXPECT_EQ(drawnTexts(*prepared), WORDY_TEXTS);
    early->launch();
    EXPECT_EQ(early->label(), prepared);
    EXPECT_EQ(prepared->parent(), early.get());
    // With nothing to play and the content at hand, no frame has to be stepped after the launch.
    EXPECT_TRUE(early->touchable());

    // Launched before the work is done, it shows the content as far as it went; dropped, it leaves nothing behind.
    const auto hasty = place<Prompt>("Prompt");
    hasty->prepareAhead();
    // One frame for the request, one for the build and one for drawing, which is too few for six
    // texts.
    stepFrames(3);
    const auto half = hasty->preparedLabel();
    ASSERT_NE(half, nullptr);
    EXPECT_LT(drawnTexts(*half), WORDY_TEXTS);
    hasty->launch();
    EXPECT_EQ(hasty->label(), half);

    const auto dropped = place<Prompt>("Prompt");
    dropped->prepareAhead();
    stepFrames(2);
    const std::weak_ptr<GUIContainer> built = dropped->preparedLabel();
    dropped->destroy();
    // Enough frames for the remaining work to show itself, had the destruction not ended it.
    stepFrames(Module::AHEAD_FRAMES);
    EXPECT_TRUE(built.expired() || built.lock()->parent() == nullptr);
}

TEST_F(Modules, ALongTextDrawnAheadTakesAFrameOfItsOwn) {
    const auto module = place<Lopsided>("Lopsided");
    module->prepareAhead();
    const auto prepared = builtInTheNextFrame(*module);
    ASSERT_NE(prepared, nullptr);
    // Returns the numbers of the fields drawn so far. The test needs to know which texts a frame
    // drew, not just how many.
    const auto drawnNow = [&] {
        std::set<int> drawn;
        for (int text = 0; text < WORDY_TEXTS; ++text) {
            if (prepared->child<GUITextContainer>("txt" + std::to_string(text))->textField().isDrawn()) {
                drawn.insert(text);
            }
        }
        return drawn;
    };
    std::vector<std::set<int>> frames;
    std::set<int> before = drawnNow();
    for (std::size_t frame = 0; frame < Module::AHEAD_FRAMES; ++frame) {
        stepFrames(1);
        const std::set<int> after = drawnNow();
        std::set<int> fresh;
        // Keeps what this frame added: with 0 and 1 drawn before and 0, 1 and 2 after, fresh holds
        // 2 alone.
        std::ranges::set_difference(after, before, std::inserter(fresh, fresh.begin()));
        frames.push_back(fresh);
        before = after;
    }
    EXPECT_EQ(before.size(), static_cast<std::size_t>(WORDY_TEXTS));
    // A frame whose set is exactly {2} drew the long text and nothing else.
    EXPECT_THAT(frames, testing::Contains(std::set<int>{2})) << "the long text shared a frame";
    // With six texts a frame may draw up to four, so short ones can share a frame, but the work
    // cannot fall on a single one.
    for (const std::set<int>& frame : frames) EXPECT_LE(frame.size(), WORDY_TEXTS - 2U) << "one frame drew nearly all";
}

TEST_F(Modules, TheStatesThatTheDataWillShowAreBuiltAndDrawnAheadToo) {
    const auto module = place<Choosing>("Choosing");
    module->launch();
    ASSERT_TRUE(stepUntil([&] { return module->preparedLabel() != nullptr; }));
    const auto states = module->preparedLabel()->child<Picking>("states");
    // The state is held while the container still shows "_wait", so that it can be compared with
    // what the switch shows later.
    const auto picked = states->preparedLabel();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(states->suffix(), "_wait");
    // "Picking_pick" holds a single text, so a count of 1 means that its drawing is complete.
    ASSERT_TRUE(stepUntil([&] { return drawnTexts(*picked) == 1; }));
    EXPECT_EQ(module->suffix(), "_open");

    timeUntilTouchable(*module);
    states->switchLabel("_pick");
    EXPECT_EQ(states->label(), picked);
    EXPECT_EQ(picked->parent(), states.get());
}

TEST_F(Modules, APopUpBuildsItsFirstContentOnlyIfItIsShownOrAskedFor) {
    const auto popup = place<Growing>("Growing");
    // The suffix is known before anything is built: the popup reports "_inter" with no child at
    // all. The launch then goes straight to "_open", and the content is not built just to be
    // thrown away.
    EXPECT_EQ(popup->suffix(), "_inter");
    EXPECT_EQ(popup->numChildren(), 0);
    popup->launch();
    EXPECT_EQ(popup->suffix(), "_open");
    EXPECT_EQ(popup->numChildren(), 1);

    const auto asked = place<Growing>("Growing");
    // Asking for the label is what builds it, and it is placed in the popup at the same time.
    EXPECT_EQ(asked->labelAs<InteractiveLabel>()->parent(), asked.get());
    const auto cut = place<Growing>("Growing");
    // A cut popup skips its opening, so the content is built at the launch and can be touched at
    // once.
    cut->setIsCut(true);
    cut->launch();
    EXPECT_EQ(cut->suffix(), "_inter");
    EXPECT_EQ(cut->numChildren(), 1);
    EXPECT_TRUE(cut->touchable());
}

TEST_F(Modules, AContentBuiltAheadIsDroppedByAnotherState) {
    const auto module = place<Fading>("Tweened");
    module->launch();
    ASSERT_TRUE(stepUntil([&] { return module->preparedLabel() != nullptr; }));
    const auto prepared = module->preparedLabel();
    // Closing during the opening drops the prepared content at once. The pointer held by the test
    // keeps it alive, so that its parent can still be checked after the frames below.
    module->close();
    EXPECT_EQ(module->preparedLabel(), nullptr);
    EXPECT_EQ(module->suffix(), "_close");
    stepFrames(40);
    EXPECT_NE(module->label(), prepared);
    EXPECT_EQ(prepared->parent(), nullptr);
}

TEST_F(Modules, WithNothingToPlayAModuleIsReadyAtOnce) {
    const auto still = place<Module>("Still");
    // "Still" does have an "_open" state, but it holds a plain picture and the module supplies no
    // tween, so there is nothing to wait for.
    still->launch();
    EXPECT_EQ(still->suffix(), "_inter");
    EXPECT_TRUE(still->touchable());

    const auto cut = place<Module>("Dialog");
    const auto content = cut->label();
    cut->setIsCut(true);
    cut->launch();
    // Without a transition the content that was there before the launch stays, in contrast to the
    // clip transition above.
    EXPECT_EQ(cut->label(), content);
}

TEST_F(Modules, AnAddedTransitionWaitsForManualReadyAboveTheContent) {
    const auto module = place<Overlaid>("Dialog");
    const auto content = module->labelAs<InteractiveLabel>();
    module->launch();
    // As many frames as would be ample for the clip, to show that the wait depends on
    // manualReady() and not on time.
    stepFrames(40);
    EXPECT_FALSE(module->touchable());

    content->manualReady();
    timeUntilTouchable(*module);
    EXPECT_EQ(module->label(), content);
    // The content and the transition above it are both still children.
    EXPECT_EQ(module->numChildren(), 2);
}

TEST_F(Modules, ClosedWhileItOpensItNeverBecomesReady) {
    const auto popup = show<Dialog>();
    int closes = 0;
    popup->addEventListener(ModuleEvent::CLOSE, this, [&] { ++closes; });
    popup->launch();
    stepFrames(10);
    // The closing is asked for twice, by event and by call, and must still be announced once.
    popup->dispatchEvent(ModuleEvent(ModuleEvent::DOCLOSE));
    popup->close();
    // Long enough for the interrupted opening to have ended, had it gone on.
    stepFrames(60);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup->suffix(), "_close");
    EXPECT_FALSE(popup->touchable());
}

// What follows an answer runs a step to a frame, from the next one on; a close or a destruction drops what is left,
// and a step that queues another puts it behind those queued already.
TEST_F(Modules, WorkAfterAnAnswerTakesAFrameAStepAndEndsWithTheModule) {
    enum class End { Kept, Closed, Destroyed };
    for (const End end : {End::Kept, End::Closed, End::Destroyed}) {
        const auto module = place<Module>("Still");
        module->launch();
        std::vector<std::string> done;
        // The name is copied, as it is a parameter gone by the time the step runs, while done is
        // shared by reference with the checks below.
        const auto step = [&](std::string name) { return Callback<>{this, [&done, name] { done.push_back(name); }}; };
        module->stepAfter(step("read"));
        module->stepAfter({this, [&] {
                               done.push_back("show");
                               // Queued from inside a running step, at a moment when "texts" is
                               // already waiting, so it comes last.
                               module->stepAfter(step("after show"));
                           }});
        module->stepAfter(step("texts"));
        // Between two frames is the next one's start, as for an answer taken before the frame's own work.
        stepFrames(1);
        EXPECT_THAT(done, IsEmpty()) << "run in the frame that asked";
        stepFrames(1);
        EXPECT_THAT(done, ElementsAre("read"));
        stepFrames(1);
        EXPECT_THAT(done, ElementsAre("read", "show"));
        // Two steps have run and "texts" and "after show" are left, so an end at this point has
        // something to drop.
        if (end == End::Closed) module->close();
        if (end == End::Destroyed) module->destroy();
        // More frames than steps left. No step that refers to done may remain once this round's
        // locals are gone.
        stepFrames(5);
        if (end == End::Kept) {
            EXPECT_THAT(done, ElementsAre("read", "show", "texts", "after show"));
        } else {
            EXPECT_THAT(done, ElementsAre("read", "show")) << "taken up once ended";
        }
    }
}

// A step that throws is told to its owner, as the work that queued it would have been, and the next one still runs.
TEST_F(Modules, AStepThatThrowsIsToldToItsOwnerAndTheNextStillRuns) {
    struct Asker final : Object {
        // Counts the calls made to the owner named in the callback, which is a different object
        // from the test and from the module.
        int failures = 0;
        void onOwnWorkFailed() override { ++failures; }
    };
    allowUncaughtErrors();
    Asker asker;
    const auto module = place<Module>("Still");
    module->launch();
    std::vector<std::string> done;
    module->stepAfter({&asker, [] { throw Error("the answer cannot be read"); }});
    module->stepAfter({this, [&] { done.push_back("after"); }});
    // The first frame runs nothing, the second runs the failing step and the third the one behind
    // it.
    stepFrames(4);
    EXPECT_THAT(uncaughtErrors, ElementsAre(HasSubstr("the answer cannot be read")));
    EXPECT_EQ(asker.failures, 1);
    EXPECT_THAT(done, ElementsAre("after"));
}

// Takes an optional value, so that it can be made plainly at first and with the value handed to
// previousScreen() on the way back.
struct Title final : Screen {
    explicit Title(Value given = {}) : data(std::move(given)) {}
    Value data;
};

struct Options final : Screen {};

TEST_F(Modules, AScreenWaitsForTheShownOneToCloseAndTheWayBackIsKept) {
    // The way back makes a new Title, for which its class has to be registered by name.
    ScreenClasses::getInstance().add<Title>("Title");
    const auto screens = create<ScreenMgr>(stage());
    screens->createScreen(create<Title>());
    const auto options = create<Options>();
    screens->createScreen(options);
    // Title has a closing state to play, so Options is held as the next screen until that is over.
    EXPECT_EQ(screens->getNextScreen(), options);

    ASSERT_TRUE(stepUntil([&] { return screens->getCurrentScreen() == options; }));
    EXPECT_TRUE(options->HasQualityAlreadyDefined());
    screens->previousScreen(7);
    // Options has no closing state, so Title is back without a frame being stepped, and it carries
    // the 7 passed in.
    EXPECT_EQ(dynamic_cast<Title&>(*screens->getCurrentScreen()).data, Value(7));
    EXPECT_EQ(screens->numChildren(), 1);

    screens->destroy();
    EXPECT_FALSE(screens->hasScreen());
}

// Counts the closings that the manager takes up, then lets the base class carry on as usual.
struct CountingScreens final : ScreenMgr {
    using ScreenMgr::ScreenMgr;
    void launchClose(Screen& screen) override {
        ++closes;
        ScreenMgr::launchClose(screen);
    }
    int closes = 0;
};

TEST_F(Modules, AWaitingScreenThatIsReplacedIsNoLongerHeard) {
    const auto screens = create<CountingScreens>(stage());
    screens->createScreen(create<Title>());
    const auto dropped = create<Options>();
    screens->createScreen(dropped);
    const auto options = create<Options>();
    screens->createScreen(options);

    // Taken after the replacement, so that closings started by createScreen() itself do not blur
    // the comparison.
    const int closes = screens->closes;
    dropped->close();
    EXPECT_EQ(screens->closes, closes);
    ASSERT_TRUE(stepUntil([&] { return screens->getCurrentScreen() == options; }));
    EXPECT_EQ(screens->numChildren(), 1);
}

}  // namespace
}  // namespace ostrel
