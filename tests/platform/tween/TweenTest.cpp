/*
 * Runs tweens, delayed calls and a timeline on simulated time and checks their values and
 * completions. `frameAfter` moves the time on and then runs one frame, so a long step reaches the
 * tweens as a single jump. The puppet holds the values that they change, and `count` counts
 * completions.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/Timeline.h"
#include "platform/tween/TweenClock.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

struct Puppet : Object {
    double y() const { return height; }
    void setY(double value) { height = value; }
    int currentFrame() const { return shown; }
    void setCurrentFrame(int frame) { shown = frame; }
    void onOwnWorkFailed() override { ++failures; }

    double height = 0;
    int shown = 0;
    int failures = 0;
};

struct TweenTest : support::WorldTest {
    void frameAfter(Milliseconds duration) {
        advance(duration);
        runFrame();
    }

    Puppet puppet;
    int completions = 0;
    Callback<> count{this, [this] { ++completions; }};
};

TEST_F(TweenTest, WaitsForItsDelayEasesAndCompletesOnce) {
    Tween::to(&puppet, 1, {.delay = 0.5, .onComplete = count}, tween::y(100), tween::frame(10));
    frameAfter(250);
    // Set during the delay, this becomes the start value. At 1000 ms the tween is halfway and its
    // default easing has covered 0.75: 20 + 0.75 * 80 = 80, and frame 7.5 rounds to 8.
    puppet.height = 20;
    frameAfter(750);
    EXPECT_DOUBLE_EQ(puppet.height, 80);
    EXPECT_EQ(puppet.shown, 8);
    frameAfter(9000);
    frameAfter(100);
    EXPECT_EQ(puppet.height, 100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenClock::getInstance().activeCount(), 0U);
}

TEST_F(TweenTest, ACompletionThatThrowsStopsNoOtherTween) {
    allowUncaughtErrors();
    Puppet other;
    Tween::to(&puppet, 1, {.onComplete = {this, [] { throw Error("completion broken"); }}}, tween::y(100));
    Tween::to(&other, 2, {.onComplete = count}, tween::y(50));
    // The first tween ends and throws in this frame, while the other is halfway and must still end
    // in the next.
    frameAfter(1000);
    frameAfter(1000);
    EXPECT_EQ(puppet.height, 100);
    EXPECT_EQ(other.height, 50);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(uncaughtErrors, testing::ElementsAre("completion broken"));
    EXPECT_EQ(puppet.failures, 1) << "the tween's target is told";
    EXPECT_EQ(other.failures, 0);
    EXPECT_EQ(TweenClock::getInstance().activeCount(), 0U);
}

TEST_F(TweenTest, ATimelineChainsItsStepsEvenInOneLongFrame) {
    const auto timeline = create<Timeline>(this);
    timeline->append(Tween::to(&puppet, 0.9, {.easing = easing::elasticOut}, tween::y(25)));
    timeline->append(Tween::to(&puppet, 0.7, {.delay = 0.7, .easing = easing::linear}, tween::y(50)));
    timeline->setOnComplete(count);
    frameAfter(135);
    EXPECT_GT(puppet.height, 25);
    // At 1950 ms the first step has ended at 900 and the delay at 1600, so half of the second step
    // is done: 25 + 0.5 * 25 = 37.5. It starts from 25, not from the overshoot seen above.
    frameAfter(1815);
    EXPECT_NEAR(puppet.height, 37.5, 1e-9);
    frameAfter(400);
    EXPECT_EQ(puppet.height, 50);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithItsTargetOrWhenStopped) {
    auto gone = create<Puppet>();
    Tween::to(gone.get(), 1, {.onComplete = count}, tween::y(1));
    Tween::delayedCall(0.5, count)->stop();
    frameAfter(100);
    // The target goes while its tween is under way, so the completion must not come.
    gone.reset();
    frameAfter(2000);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ACallWithoutDelayWaitsForTheNextFrame) {
    Tween::delayedCall(0, {this, [this] { Tween::delayedCall(0, count); }});
    // This frame runs the outer call; the inner one that it adds waits for the next.
    frameAfter(0);
    EXPECT_EQ(completions, 0);
    frameAfter(0);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace platform
