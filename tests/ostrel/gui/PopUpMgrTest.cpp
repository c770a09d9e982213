/*
 * Drives a popup manager on a test stage and checks what it shows, in what order, and which modal
 * events it sends. The fixture collects those events in a string that reading empties, so a check
 * covers just the time since the previous one. Tests add popups, step frames until a state is
 * reached, then compare the current popups, the events and the children left. Dialog plays clips,
 * so its closing takes frames, while Note goes at once. The later tests make work throw and check
 * that the queue still moves on.
 */
#include "SmallGUI.h"
#include "support/Faults.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopUps : public SmallGUI {
public:
    PopUps() {
        // The manager already exists here, because member initialisers run before the
        // constructor's body. The assets have to be loaded before a test calls add, which creates
        // the first popup.
        load();
        popups->addEventListener(PopUpMgrEvent::MODAL_ON, this, [this] { _modal += '+'; });
        popups->addEventListener(PopUpMgrEvent::MODAL_OFF, this, [this] { _modal += '-'; });
    }

    // Returns the popup whether it is shown or still waiting, so a test can keep hold of a queued
    // one. With default options the popup is modal, centred and goes through the queue.
    template <class T = Note>
    PopUpPtr add(const PopUpOptions& options = {}) {
        const PopUpPtr popup = create<T>();
        popups->addPopUp(popup, options);
        return popup;
    }

    /// Since the last time: "+" for MODAL_ON and "-" for MODAL_OFF.
    std::string modalEvents() { return std::exchange(_modal, {}); }

    // The point is where the middle of a centred popup lands, not a size.
    std::shared_ptr<PopUpMgr> popups = create<PopUpMgr>(stage(), Point{500, 400});

private:
    std::string _modal;
};

TEST_F(PopUps, QueuedPopupsShowOneAtATimeOnceEveryOtherHasClosed) {
    const auto first = add();
    const auto second = add();
    // Being top, this one shows beside the first instead of waiting behind the second. It is not
    // modal, so it adds nothing to the event string.
    const auto top = add({.isTop = true, .isModal = false});
    EXPECT_THAT(popups->currentPopUps(), ElementsAre(first, top));

    first->close();
    // The second popup still waits although the first has gone: an open top popup holds the queue
    // back too.
    EXPECT_THAT(popups->currentPopUps(), ElementsAre(top));
    top->close();
    EXPECT_THAT(popups->currentPopUps(), ElementsAre(second));
    // The two signs come from the first and second popups. The first one's closing sends no
    // MODAL_OFF, as another modal popup is waiting.
    EXPECT_EQ(modalEvents(), "++");

    second->close();
    // Hiding a popup that has already closed must not send a second MODAL_OFF.
    second->hide();
    EXPECT_EQ(modalEvents(), "-");
    EXPECT_EQ(popups->numChildren(), 0);
}

TEST_F(PopUps, TheLockHoldsTheQueueButNotTopPopups) {
    popups->setGameLocked(true);
    const auto queued = add();
    const auto top = add({.isTop = true});
    EXPECT_THAT(popups->currentPopUps(), ElementsAre(top));
    top->close();
    EXPECT_THAT(popups->currentPopUps(), IsEmpty());
    popups->setGameLocked(false);
    EXPECT_THAT(popups->currentPopUps(), ElementsAre(queued));
}

TEST_F(PopUps, RemoveAllClosesNothingAndLeavesTheQueue) {
    // The listener fails the test if it is called, which shows that removal does not count as
    // closing.
    add()->addEventListener(ModuleEvent::CLOSE, this, [] { ADD_FAILURE(); });
    add({.isTop = true});
    add<Dialog>();
    popups->removeAll();
    EXPECT_EQ(modalEvents(), "++--");
    EXPECT_EQ(popups->numChildren(), 0);
    // The dialog was queued behind the two notes, so it outlives the removal and still counts as a
    // modal popup, though it was never shown.
    EXPECT_TRUE(popups->hasModalPopUp(popUpClass<Dialog>));
    EXPECT_FALSE(popups->hasPopUpofClass(popUpClass<Note>));
}

TEST_F(PopUps, AClassToRemoveDropsQueuedPopupsAndClosesShownOnes) {
    const auto shown = add<Dialog>();
    const auto queued = add<Dialog>();
    const auto newest = add<Dialog>({.isCut = true, .forceRemoveClass = popUpClass<Dialog>});
    // The shown dialog leaves this list as soon as it starts closing, yet it stays on the stage
    // until its closing clip ends. That is why its parent is checked only after stepping.
    EXPECT_THAT(popups->currentPopUps(), ElementsAre(newest));
    EXPECT_TRUE(popups->currentPopUpIsCut());
    EXPECT_EQ(shown->suffix(), "_close");
    EXPECT_TRUE(stepUntil([&] { return !shown->parent(); }));

    newest->close();
    // A popup dropped from the queue is not spent: the same object can be added again and opens
    // normally.
    popups->addPopUp(queued);
    EXPECT_TRUE(stepUntil([&] { return queued->touchable() && queued->suffix() == "_inter"; }));
}

// A person cannot have meant a finger that lands as the controls appear for them; one that lands after taps once.
TEST_F(PopUps, ItsControlsTakeNoFingerThatLandsBeforeTheyHaveSettled) {
    // Without centring, the point 90, 50 used below falls inside the button's hit zone, which
    // spans 100 by 60 from the origin.
    const auto popup = add<Dialog>({.center = false});
    // Stops in the gap under test: the popup is touchable and shows its content, but does not take
    // taps yet.
    ASSERT_TRUE(stepUntil([&] { return popup->touchable() && popup->suffix() == Module::LABEL_INTER; }));
    int taps = 0;
    const auto content = popup->labelAs<InteractiveLabel>();
    content->child<VlemButton>("btnOk")->addTappedListener({content.get(), [&] {
                                                                ++taps;
                                                                content->close();
                                                            }});
    draw();
    EXPECT_FALSE(popup->takesTaps());
    tap(Point{90, 50});
    stepFrames();
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(popup->parent());

    ASSERT_TRUE(stepUntil([&] { return popup->takesTaps(); }));
    // A second pointer goes down and up within the first one's press. Both are on the button, and
    // together they must count as one tap.
    press(Point{90, 50});
    pointer(TouchPhase::Began, Point{90, 50}, 1);
    release(Point{90, 50});
    pointer(TouchPhase::Ended, Point{90, 50}, 1);
    EXPECT_TRUE(stepUntil([&] { return !popup->parent(); }));
    EXPECT_EQ(taps, 1);
}

// The manager hands its scale to the popup and stays at 1 itself. A 100 by 60 popup becomes 50 by
// 30, so its corner is at 500 - 25 = 475 and 400 - 15 = 385. Centring before scaling would have
// given 450 and 370.
TEST_F(PopUps, ThePopupScaleAppliesBeforeTheCentring) {
    popups->setScaleX(0.5);
    popups->setScaleY(0.5);
    const auto popup = add();
    EXPECT_EQ(popups->scaleX(), 1);
    EXPECT_EQ(popup->bounds(), (Rect{475, 385, 50, 30}));
}

TEST_F(PopUps, AThousandOpeningsLeaveEveryCountWhereTheFirstLeftIt) {
    const auto openAndTapClose = [this] {
        const auto popup = add<Dialog>({.center = false});
        ASSERT_TRUE(stepUntil([&] { return popup->takesTaps(); }));
        const auto content = popup->labelAs<InteractiveLabel>();
        content->child<VlemButton>("btnOk")->addTappedListener({content.get(), &InteractiveLabel::close});
        draw();
        tap(Point{90, 50});
        // Waits for the closing clip to finish, since a popup still on the stage would distort the
        // counts taken next.
        ASSERT_TRUE(stepUntil([&] { return popups->numChildren() == 0; }));
    };
    // Puts the totals first and then one count per asset, so a leak in a single asset shows up
    // even if the totals hide it.
    const auto counts = [] {
        const GUIAssetsMgr& assets = GUIAssetsMgr::getInstance();
        std::vector<std::size_t> all{static_cast<std::size_t>(liveNodeCount()), EventDispatcher::liveListenerCount(),
                                     liveTextureCount(), assets.textNodeCount()};
        for (const auto& desc : assets.getAllAssetDescs()) all.push_back(desc->instanceEffectiveCount());
        return all;
    };
    // The first opening sets the baseline, so whatever it leaves in place for later use is not
    // taken for growth.
    openAndTapClose();
    const auto afterTheFirst = counts();
    // An ASSERT inside the lambda returns from the lambda alone, so the loop has to look for a
    // failure itself to stop early.
    for (int opening = 1; opening < 1000 && !HasFailure(); ++opening) openAndTapClose();
    EXPECT_EQ(counts(), afterTheFirst);
}

TEST_F(PopUps, APopupWhoseOpeningContentOrClosingFailsIsReportedAndGoneAndTheQueueGoesOn) {
    allowUncaughtErrors();
    for (const std::string step : {"opening", "content", "closing"}) {
        SCOPED_TRACE(step);
        uncaughtErrors.clear();
        const support::FailingWork failing("ostrel::Dialog " + step);
        const auto broken = add<Dialog>();
        const auto next = add<Note>({.isModal = false});
        // Twenty frames outlast the opening clip of 16, so in the closing round the dialog is
        // fully open before it is closed.
        stepFrames(20);
        if (step == "closing") {
            EXPECT_THAT(popups->currentPopUps(), ElementsAre(broken));
            broken->close();
        }
        EXPECT_THAT(uncaughtErrors, ElementsAre("ostrel::Dialog " + step + " failed"));
        EXPECT_THAT(popups->currentPopUps(), ElementsAre(next));
        // The next popup is not modal, so both signs belong to the broken one: its failure still
        // ends the modal state it began.
        EXPECT_EQ(modalEvents(), "+-");
        EXPECT_FALSE(broken->parent());
        next->close();
    }
}

TEST_F(PopUps, APopupOpensAndClosesWhateverTheListenersOfItsTransitionsAndItsClosingThrow) {
    allowUncaughtErrors();
    for (const std::string_view source : {TransitionLabelEvent::END, ModuleEvent::CLOSE}) {
        SCOPED_TRACE(source);
        const auto dialog = add<Dialog>();
        // Gives the CLOSE event a listener that can fail in the second round.
        dialog->addEventListener(ModuleEvent::CLOSE, this, [] {});
        const support::FailingWork failing{std::string(source)};
        EXPECT_TRUE(stepUntil([&] { return dialog->touchable(); }));
        dialog->close();
        EXPECT_TRUE(stepUntil([&] { return !dialog->parent(); }));
        EXPECT_THAT(popups->currentPopUps(), IsEmpty());
        EXPECT_EQ(modalEvents(), "+-");
    }
}

// As a picture that arrives long after the popup's own steps would: work of a node on it throws, and the popup cannot
// tell what of it was built. It leaves as if closed, and the queue goes on.
TEST_F(PopUps, APopupLeavesWhenWorkOfAnythingOnItThrows) {
    allowUncaughtErrors();
    Timer timer;
    // The two cases throw at different times: the listener during the call itself, the timer in a
    // later step. Both belong to a plain child of the dialog, not to the dialog.
    const std::pair<const char*, std::function<void(Sprite&)>> cases[] = {
        {"a listener",
         [](Sprite& part) {
             part.addEventListener("arrived", &part, [] { throw Error("half built"); });
             part.dispatchEvent(Event("arrived"));
         }},
        {"a timer",
         [&](Sprite& part) {
             timer.startOnce(10, {&part, [] { throw Error("half built"); }});
         }},
    };
    for (const auto& [name, fail] : cases) {
        SCOPED_TRACE(name);
        uncaughtErrors.clear();
        const auto dialog = add<Dialog>();
        const auto next = add<Note>({.isModal = false});
        // The dialog must be fully open first, so that the error falls outside its own opening
        // steps.
        ASSERT_TRUE(stepUntil([&] { return dialog->touchable(); }));
        const auto part = create<Sprite>();
        dialog->addChild(part);
        fail(*part);
        EXPECT_TRUE(stepUntil([&] { return !dialog->parent(); }));
        EXPECT_THAT(uncaughtErrors, ElementsAre("half built"));
        EXPECT_THAT(popups->currentPopUps(), ElementsAre(next));
        EXPECT_EQ(modalEvents(), "+-");
        next->close();
        stepFrames(20);
    }
}

// The task that takes such a popup away may fail in its turn: another takes its place.
TEST_F(PopUps, APopupLeavesEvenWhenTheTaskThatTakesItAwayFails) {
    allowUncaughtErrors();
    const auto dialog = add<Dialog>();
    ASSERT_TRUE(stepUntil([&] { return dialog->touchable(); }));
    const auto part = create<Sprite>();
    dialog->addChild(part);
    part->addEventListener("arrived", part.get(), [] { throw Error("half built"); });
    part->dispatchEvent(Event("arrived"));
    // Fails one task and lets the following ones through, so the dialog still leaves. The errors
    // are then listed in the order they happened.
    const support::FailingOnce failing("task");
    EXPECT_TRUE(stepUntil([&] { return !dialog->parent(); }));
    EXPECT_THAT(uncaughtErrors, ElementsAre("half built", "task failed"));
    EXPECT_THAT(popups->currentPopUps(), IsEmpty());
    EXPECT_EQ(modalEvents(), "+-");
}

}  // namespace
}  // namespace ostrel
