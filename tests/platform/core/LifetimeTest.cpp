#include "platform/core/ClassRegistry.h"
#include "platform/core/Timer.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct Scored : Event {
    explicit Scored(int value) : Event("scored"), points(value) {}
    int points;
};

struct Node : EventDispatcher {
    void onScored(const Scored& event) { total += event.points; }
    void onAnything() { ++total; }
    EventDispatcher* eventParent() const override { return parent; }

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
    node.addEventListener(
        "e", this, [&] { heard.push_back(1); }, 5);
    node.dispatchEvent(Event("e"));
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

TEST_F(LifetimeTest, AMethodListensOnceAndIsRemovedByName) {
    Node node;
    node.addEventListener("scored", &node, &Node::onScored);
    node.addEventListener("scored", &node, &Node::onScored);
    node.addEventListener("scored", &node, &Node::onAnything);
    node.dispatchEvent(Scored(10));
    EXPECT_EQ(node.total, 11);
    EXPECT_ERROR(node.dispatchEvent(Event("scored")), "takes a Scored");

    node.removeEventListener("scored", &node, &Node::onScored);
    node.dispatchEvent(Scored(10));
    EXPECT_EQ(node.total, 12);
}

TEST_F(LifetimeTest, ADispatchSkipsListenersAddedOrRemovedMeanwhile) {
    Node node;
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
    for (Node* owner : {gone.get(), &dropped}) {
        source.addEventListener("e", owner, [&] { ++calls; });
        EventLoop::getInstance().post({owner, [&] { ++calls; }});
        owner->timer.startRepeating(10, {owner, [&] { ++calls; }});
    }
    const Callback<void(const Scored&)> callback(gone.get(), &Node::onScored);
    EXPECT_EQ(EventDispatcher::liveListenerCount(), listenersBefore + 2);
    gone.reset();
    dropped.dropCallbacks();

    source.dispatchEvent(Event("e"));
    callback(Scored(1));
    advance(100);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(callback);
    EXPECT_FALSE(source.hasEventListener("e"));
    EXPECT_EQ(EventDispatcher::liveListenerCount(), listenersBefore);
}

TEST_F(LifetimeTest, ACallbackMayReplaceItselfWhileItRuns) {
    std::string seen;
    Callback<void(int)> callback;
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
                                           if (holder->timer.currentCount() == 3) holder.reset();
                                       }});
    advance(100);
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

template <int Id>
struct Tracked : Singleton<Tracked<Id>> {
    ~Tracked() { ended->push_back(Id); }
    std::vector<int>* ended = nullptr;
};

TEST_F(LifetimeTest, SingletonsEndInReverseOrderAndTheNextWorldIsFresh) {
    using Nodes = ClassRegistry<Node>;
    std::vector<int> ended;
    Tracked<1>::getInstance().ended = &ended;
    Tracked<2>::getInstance().ended = &ended;
    Nodes::getInstance().add<Node>("a.Node");
    EXPECT_TRUE(Nodes::getInstance().create("a.Node"));
    restartWorld();
    EXPECT_THAT(ended, ElementsAre(2, 1));
    EXPECT_ERROR(Nodes::getInstance().create("a.Node"), "a.Node");
}

}  // namespace
}  // namespace platform
