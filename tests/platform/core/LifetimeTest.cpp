/*
 * Exercises who may still be called, and when, as owners of listeners, tasks, timers and callbacks
 * come and go. Events are dispatched on small nodes, tasks go through the one event loop, and time
 * passes only when a test advances it, so each order and moment can be compared exactly. Failures
 * thrown by a handler or task are collected in the fixture's uncaughtErrors, which a test must
 * allow before it causes any. The last tests turn to the singletons, which share one world and end
 * with it.
 */
#include <algorithm>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Timer.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

// An event with a payload. Its type is the text "scored", which a plain Event can carry too, so
// the text alone does not prove that points exists.
struct Scored : Event {
    explicit Scored(int value) : Event("scored"), points(value) {}
    int points;
};

// Both the source and the owner of callbacks in these tests. Its total tells which handlers ran:
// onScored adds the points, onAnything adds one.
struct Node : EventDispatcher {
    void onScored(const Scored& event) { total += event.points; }
    void onAnything() { ++total; }
    EventDispatcher* eventParent() const override { return parent; }

    // Not owned: it only gives a bubbling event its next stop, so the node above must be kept
    // alive by someone else.
    Node* parent = nullptr;
    int total = 0;
    Timer timer;
};

using LifetimeTest = support::WorldTest;

TEST_F(LifetimeTest, ListenersRunByPriorityThenArrivalUntilStopped) {
    Node node;
    std::vector<int> heard;
    node.addEventListener("e", this, [&] { heard.push_back(2); });
    node.addEventListener("e", this, [&](Event& event) {
        heard.push_back(3);
        event.stopImmediatePropagation();
    });
    node.addEventListener("e", this, [&] { heard.push_back(4); });
    // Added last, but its priority of 5 puts it before the others, which run in the order they
    // were added. The listener that would push 4 comes after the one that stops the event and is
    // not reached.
    node.addEventListener(
        "e", this, [&] { heard.push_back(1); }, 5);
    node.dispatchEvent(Event("e"));
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

TEST_F(LifetimeTest, AMethodListensOnceAndIsRemovedByName) {
    Node node;
    node.addEventListener("scored", &node, &Node::onScored);
    // Adding the same method of the same owner again changes nothing. The total of 11 below is 10
    // + 1; a second registration would make it 21.
    node.addEventListener("scored", &node, &Node::onScored);
    node.addEventListener("scored", &node, &Node::onAnything);
    node.dispatchEvent(Scored(10));
    EXPECT_EQ(node.total, 11);
    allowUncaughtErrors();
    // A plain event under the same name reaches onScored, which needs a Scored. The mismatch is
    // reported as an error instead of reading points that are not there, and onAnything still
    // brings the total to 12.
    node.dispatchEvent(Event("scored"));
    ASSERT_EQ(uncaughtErrors.size(), 1U);
    EXPECT_THAT(uncaughtErrors[0], testing::HasSubstr("takes a Scored"));
    EXPECT_EQ(node.total, 12) << "the listener after the one that threw still ran";

    node.removeEventListener("scored", &node, &Node::onScored);
    node.dispatchEvent(Scored(10));
    EXPECT_EQ(node.total, 13);
}

TEST_F(LifetimeTest, ADispatchSkipsListenersAddedOrRemovedMeanwhile) {
    Node node;
    // The first listener removes onAnything, which is still to come in this dispatch, and adds a
    // new one. Neither may run now: the total would be 1 with the removed listener and 100 with
    // the added one.
    node.addEventListener("e", this, [&] {
        node.removeEventListeners(&node);
        node.addEventListener("e", this, [&] { node.total += 100; });
    });
    node.addEventListener("e", &node, &Node::onAnything);
    node.dispatchEvent(Event("e"));
    EXPECT_EQ(node.total, 0);
}

TEST_F(LifetimeTest, NodesReleasedInsideAHandlerLastUntilTheEventHasBubbled) {
    auto parent = create<Node>();
    auto child = create<Node>();
    const std::weak_ptr<Node> watched = parent;
    child->parent = parent.get();
    bool bubbled = false;
    // Releases both nodes from within the child's handler. The dispatch must hold them itself
    // until it has climbed to the parent, whose listener runs last; afterwards nothing keeps them,
    // and the weak pointer has expired.
    child->addEventListener("e", child, [&] { parent = child = nullptr; });
    parent->addEventListener("e", parent, [&] { bubbled = true; });
    child->dispatchEvent(Event("e", true));
    EXPECT_TRUE(bubbled);
    EXPECT_TRUE(watched.expired());
}

TEST_F(LifetimeTest, NothingCallsAnOwnerThatIsGoneOrHasDroppedItsCallbacks) {
    Node source;
    const auto listenersBefore = EventDispatcher::liveListenerCount();
    auto gone = create<Node>();
    Node dropped;
    int calls = 0;
    // Both owners get the same three things that could call them later: a listener, a posted task
    // and a repeating timer.
    for (Node* owner : {gone.get(), &dropped}) {
        source.addEventListener("e", owner, [&] { ++calls; });
        EventLoop::getInstance().post({owner, [&] { ++calls; }});
        owner->timer.startRepeating(10, {owner, [&] { ++calls; }});
    }
    const Callback<void(const Scored&)> callback(gone.get(), &Node::onScored);
    // One listener for each of the two owners; tasks and timers do not count here.
    EXPECT_EQ(EventDispatcher::liveListenerCount(), listenersBefore + 2);
    gone.reset();
    // This owner lives on, but its callbacks must be as dead as those of the owner that was
    // destroyed.
    dropped.dropCallbacks();

    source.dispatchEvent(Event("e"));
    // Calling a callback whose owner is gone does nothing, and it tests as empty below, so a
    // caller need not ask first.
    callback(Scored(1));
    // Enough time for the posted tasks and for ten beats of each timer, had they survived.
    advance(100);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(callback);
    EXPECT_FALSE(source.hasEventListener("e"));
    EXPECT_EQ(EventDispatcher::liveListenerCount(), listenersBefore);
}

TEST_F(LifetimeTest, ACallbackMayReplaceItselfWhileItRuns) {
    std::string seen;
    Callback<void(int)> callback;
    // The lambda clears the very callback that holds it and then reads its own captured text, so
    // the call must keep the lambda alive until it returns. At 64 characters the text lies on the
    // heap, where a read after its release can be detected.
    callback = {this, [&, kept = std::string(64, 'x')] {
                    callback = nullptr;
                    seen = kept;
                }};
    callback(1);
    EXPECT_EQ(seen.size(), 64U);
}

TEST_F(LifetimeTest, ATimerKeepsItsBeatSkipsMissedTicksAndMayEndItsHolder) {
    auto holder = std::make_unique<Node>();
    std::vector<Milliseconds> ticks;
    holder->timer.startRepeating(100, {holder.get(), [&] {
                                           ticks.push_back(monotonicTime());
                                           // The third tick destroys the node and the timer in it
                                           // while that timer is calling. The advance goes on well
                                           // past 600, and no fourth tick may follow.
                                           if (holder->timer.currentCount() == 3) holder.reset();
                                       }});
    advance(100);
    // Moves the clock to 530 without running the loop. The beats due at 200, 300, 400 and 500 then
    // shrink to one late tick at 530, and the next falls on 600, on the original beat and not 100
    // after the late tick.
    clock->advance(430);
    advance(1000);
    EXPECT_THAT(ticks, ElementsAre(100, 530, 600));
}

TEST_F(LifetimeTest, TheLoopReportsWhatEscapesAndGoesOn) {
    allowUncaughtErrors();
    bool wentOn = false;
    EventLoop::getInstance().post({this, [] { throw Error("broken {}", 7); }});
    EventLoop::getInstance().post({this, [&] { wentOn = true; }});
    settle();
    EXPECT_THAT(uncaughtErrors, ElementsAre("broken 7"));
    EXPECT_TRUE(wasLogged("broken 7"));
    EXPECT_TRUE(wentOn);
}

// One frame listener, task or handler that throws, again and again, stops none of the others, and is logged once.
TEST_F(LifetimeTest, EachListenerAndTaskIsABulkheadAndARepeatedErrorIsLoggedOnce) {
    allowUncaughtErrors();
    auto& loop = EventLoop::getInstance();
    std::vector<UncaughtErrorEvent> reports;
    // The event is copied, since the reports are examined long after its dispatch has ended.
    loop.addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                          [&](UncaughtErrorEvent& event) { reports.push_back(event); });
    Node node;
    int after = 0;
    // The priority puts the listener that throws ahead of the one that counts, so the count proves
    // that the failure did not end the frame.
    loop.addEventListener(
        EventLoop::ENTER_FRAME, &node, [] { throw Error("frame broken"); }, 1);
    loop.addEventListener(EventLoop::ENTER_FRAME, this, [&] { ++after; });
    for (int frame = 0; frame < 3; ++frame) {
        loop.runFrame();
        // What is thrown need not be an exception class: for an int the name of its type serves as
        // the message.
        loop.post({&node, [] { throw 42; }});
        settle();
    }
    EXPECT_EQ(after, 3);
    // Three rounds with one failing listener and one failing task each. The first two reports are
    // new; the four after them are marked as repeated, which keeps them out of the log but not
    // from the watchers.
    ASSERT_EQ(reports.size(), 6U) << "every failure reaches a watcher";
    EXPECT_EQ(reports[0].message, "frame broken");
    EXPECT_EQ(reports[0].source, "platform::(anonymous namespace)::Node on \"enterFrame\"");
    EXPECT_EQ(reports[1].message, "int");
    EXPECT_EQ(reports[1].source, "task of platform::(anonymous namespace)::Node");
    EXPECT_FALSE(reports[0].repeated || reports[1].repeated);
    EXPECT_TRUE(std::ranges::all_of(reports.begin() + 2, reports.end(), [](auto& each) { return each.repeated; }));
    EXPECT_EQ(std::ranges::count_if(logLines, [](auto& line) { return line.find("frame broken") != line.npos; }), 1);
}

// What a watcher of failures throws reaches the watchers too, once each, and the report still ends: also when the
// watcher throws something new each time it hears.
TEST_F(LifetimeTest, AFailureWhileReportingIsReportedOnceAndTheReportEnds) {
    allowUncaughtErrors();
    auto& loop = EventLoop::getInstance();
    int heard = 0;
    Node same;
    // This watcher fails on each report it hears, also on the report of its own failure. Since the
    // message is the same again, the chain ends after one.
    loop.addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, &same, [] { throw Error("watcher broken"); });
    loop.post({this, [] { throw Error("first"); }});
    settle();
    EXPECT_THAT(uncaughtErrors, ElementsAre("first", "watcher broken"));
    EXPECT_TRUE(wasLogged("watcher broken"));

    // Silences the first watcher, so that the second part hears from the varying one alone.
    same.dropCallbacks();
    uncaughtErrors.clear();
    Node varying;
    // The counter makes each message new, so recognising a repeated error cannot end this chain;
    // only a limit on the number of reports can.
    loop.addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, &varying, [&] { throw Error("watcher {}", ++heard); });
    loop.post({this, [] { throw Error("second"); }});
    settle();
    ASSERT_FALSE(uncaughtErrors.empty());
    EXPECT_EQ(uncaughtErrors.front(), "second");
    // The list is "second" followed by "watcher 1", "watcher 2" and so on, so the number in the
    // last message is one less than the length of the list. The failure caused by that last report
    // is the one given up.
    EXPECT_EQ(uncaughtErrors.back(), fmt::format("watcher {}", uncaughtErrors.size() - 1));
    EXPECT_LT(heard, 1000);
    EXPECT_TRUE(wasLogged("gave up reporting 1 more failures"));
}

// The owner hears of its failure once every watcher has, and what its failure handler throws is reported in turn,
// to nobody's handler.
TEST_F(LifetimeTest, TheOwnerIsToldAfterTheReportAndItsOwnFailureIsReportedToo) {
    allowUncaughtErrors();
    struct Touchy : Node {
        void onOwnWorkFailed() override {
            // Notes how many errors the watchers have already heard. The single 1 expected below
            // shows that "broken" was reported first, and that the failure of this handler did not
            // call it a second time.
            heardAfter.push_back(reports->size());
            throw Error("handler broken");
        }
        std::vector<std::string>* reports = nullptr;
        std::vector<std::size_t> heardAfter;
    } touchy;
    touchy.reports = &uncaughtErrors;
    std::vector<std::string> sources;
    EventLoop::getInstance().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                              [&](UncaughtErrorEvent& event) { sources.push_back(event.source); });
    EventLoop::getInstance().post({&touchy, [] { throw Error("broken"); }});
    settle();
    EXPECT_THAT(uncaughtErrors, ElementsAre("broken", "handler broken"));
    EXPECT_THAT(sources, ElementsAre(testing::StartsWith("task of "), testing::StartsWith("failure handler of ")));
    EXPECT_THAT(touchy.heardAfter, ElementsAre(1));
}

// The dispatcher reports to whatever it is given, and with nothing to report to it logs and still tells the owner.
TEST_F(LifetimeTest, TheDispatcherReportsToWhatItIsGiven) {
    // A reporter that only stores what it receives. It does not tell the owner, which is how the
    // test separates the duties of the reporter from those of the dispatcher.
    struct Recorder : FailureReporter {
        void report(Failure failure) override { failures.push_back(std::move(failure)); }
        std::vector<Failure> failures;
    } recorder;
    struct Listening : Node {
        void onOwnWorkFailed() override { ++failed; }
        int failed = 0;
    } node;
    node.addEventListener("e", &node, [] { throw Error("broken"); });
    // The loop's own reporter is kept so that it can be put back at the end. The recorder lives in
    // this test alone, and a later failure must not be sent to it.
    FailureReporter* const loop = failureReporter();
    reportFailuresTo(&recorder);
    node.dispatchEvent(Event("e"));
    reportFailuresTo(nullptr);
    node.dispatchEvent(Event("e"));
    reportFailuresTo(loop);

    ASSERT_EQ(recorder.failures.size(), 1U);
    EXPECT_EQ(recorder.failures[0].message, "broken");
    EXPECT_THAT(recorder.failures[0].source, testing::EndsWith("Listening on \"e\""));
    EXPECT_TRUE(recorder.failures[0].owner == Owner(&node));
    EXPECT_TRUE(wasLogged("broken"));
    EXPECT_EQ(node.failed, 1) << "told by the fallback only: the recorder tells nobody";
    // Neither failure went through the loop, so the watchers of the fixture heard nothing.
    EXPECT_TRUE(uncaughtErrors.empty());
}

// Each number makes a type of its own, and with it a separate singleton.
template <int Id>
struct Tracked : Singleton<Tracked<Id>> {
    // Writes through a pointer, so ended must be set before the world ends, and the vector must
    // outlive the singletons.
    ~Tracked() { ended->push_back(Id); }
    std::vector<int>* ended = nullptr;
};

TEST_F(LifetimeTest, SingletonsEndInReverseOrderAndTheNextWorldIsFresh) {
    using Nodes = ClassRegistry<Node>;
    // Declared outside the singletons because it records their destruction. The first use creates
    // each one, so 1 is older than 2 and ends after it.
    std::vector<int> ended;
    Tracked<1>::getInstance().ended = &ended;
    Tracked<2>::getInstance().ended = &ended;
    Nodes::getInstance().add<Node>("a.Node");
    EXPECT_TRUE(Nodes::getInstance().create("a.Node"));
    restartWorld();
    EXPECT_THAT(ended, ElementsAre(2, 1));
    // The new world has a new registry, in which the name was not registered.
    EXPECT_ERROR(Nodes::getInstance().create("a.Node"), "a.Node");
}

TEST_F(LifetimeTest, SingletonsAreNotEndedByExit) {
    constexpr int EXIT_STATUS = 3;
    struct Window : Singleton<Window> {
        // Were this destructor run by the exit, the process would end at once with status 4
        // instead of the 3 that is expected. The exit is tried in a child process, so the test
        // itself goes on.
        ~Window() { std::_Exit(EXIT_STATUS + 1); }
    };
    EXPECT_EXIT(
        {
            Window::getInstance();
            std::exit(EXIT_STATUS);
        },
        testing::ExitedWithCode(EXIT_STATUS), "");
}

}  // namespace
}  // namespace platform
