/*
 * Drives animated objects through simulated frames and compares the time they have received, the
 * frames that clips show and the order of the steps in a launch. Members are added to a clock,
 * which passes on the seconds of each frame; the display has such a clock, and clocks can be
 * nested in it. Several tests change the membership from within a member's own tick. In builds
 * with the address sanitizer, a last test counts the memory allocations of frames that change
 * nothing in the scene.
 */
#include "platform/display/Clip.h"
#include "support/ScreenTest.h"

#if defined(__SANITIZE_ADDRESS__)
// Declared here by hand. It takes one function to call at each allocation and one for each
// release.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace platform {
namespace {

using testing::ElementsAre;

// Adds up the seconds it is given before it runs its script, so the time counts even if the script
// throws or changes the clock.
struct Ticker : Object, Animatable {
    void advanceTime(double seconds) override {
        elapsed += seconds;
        if (onTick) onTick();
    }

    double elapsed = 0;
    std::function<void()> onTick;
};

class Animation : public support::WorldTest {
protected:
    // Zero frames are possible here: the empty list reaches the clip, which refuses it.
    static std::shared_ptr<Clip> makeClip(std::size_t frames, double fps) {
        std::vector<TexturePtr> textures;
        while (textures.size() < frames) textures.push_back(support::solidTexture(4, 4, 0));
        return create<Clip>(textures, fps);
    }

    Display& display = Display::getInstance();
};

TEST_F(Animation, AMemberThatThrowsStopsNoOtherMember) {
    allowUncaughtErrors();
    Ticker broken;
    Ticker steady;
    broken.onTick = [] { throw Error("frame script broken"); };
    display.clock().add(broken);
    display.clock().add(steady);
    // Thirty-one frames make one second. The broken member fails in every one of them, and the
    // steady one still receives its full time.
    stepFrames(31);
    EXPECT_NEAR(steady.elapsed, 1, 1e-9);
    EXPECT_EQ(uncaughtErrors.size(), 31U);
}

TEST_F(Animation, NestedClocksFollowTheFramesButNotTheTimeSpentStopped) {
    const auto inner = create<AnimationClock>();
    Ticker ticker;
    inner->add(ticker);
    // Adding a member twice must not make it run twice as fast: one second passes below, not two.
    inner->add(ticker);
    display.clock().add(inner);
    stepFrames(31);
    EXPECT_NEAR(ticker.elapsed, 1, 1e-9);

    // While the display is stopped, neither the frames nor the minute that follows may reach the
    // ticker. After the start it takes up where it was, so 31 more frames give 2 seconds and not
    // over 60.
    display.stop();
    stepFrames(31);
    advance(60'000);
    display.start();
    stepFrames(31);
    EXPECT_NEAR(ticker.elapsed, 2, 1e-9);
}

TEST_F(Animation, MembersMayJoinLeaveAndEndDuringAnAdvance) {
    AnimationClock animations;
    Ticker first, leaver, newcomer;
    auto mortal = create<Ticker>();
    auto adopted = create<Ticker>();
    const std::weak_ptr<Ticker> adoptedLink = adopted;
    animations.add(first);
    animations.add(leaver);
    animations.add(mortal);
    // The clock is the only owner of this member, which removes itself and then still writes to
    // itself. The clock must therefore hold it until its tick has returned, and let go of it
    // before the advance ends.
    adopted->onTick = [&, self = adopted.get()] {
        animations.remove(*self);
        self->elapsed = 0;
    };
    animations.adopt(std::move(adopted));
    // In one tick a member that has not had its turn leaves, another joins and a third is
    // destroyed. The first alone gets the seconds of that advance; the newcomer starts with the
    // next one, hence 3, 0 and 2 below.
    first.onTick = [&] {
        animations.remove(leaver);
        animations.add(newcomer);
        mortal.reset();
    };

    EXPECT_FALSE(adoptedLink.expired());
    animations.advanceTime(1);
    EXPECT_TRUE(adoptedLink.expired());
    EXPECT_EQ(animations.size(), 2);
    animations.advanceTime(2);
    EXPECT_THAT((std::array{first.elapsed, leaver.elapsed, newcomer.elapsed}), ElementsAre(3, 0, 2));

    // Clearing the clock during an advance also spares the members still to come: the newcomer
    // stays at 2.
    first.onTick = [&] { animations.clear(); };
    animations.advanceTime(4);
    EXPECT_EQ(newcomer.elapsed, 2);
}

TEST_F(Animation, ALoopingClipTakesOneFrameAtATimeAndWrapsRound) {
    const auto clip = makeClip(10, 31);
    int completions = 0;
    clip->addEventListener(Event::COMPLETE, this, [&] { ++completions; });
    for (int frame = 1; frame <= 25; ++frame) {
        // A frame lasts 1/31 of a second, which a double cannot hold exactly. The sum of such
        // steps must still move one frame each time, without skipping or lingering. After 25 steps
        // the ten frames have wrapped at 10 and 20, which makes two completions.
        clip->advanceTime(1.0 / 31);
        ASSERT_EQ(clip->currentFrame(), frame % 10);
    }
    EXPECT_EQ(completions, 2);

    clip->pause();
    clip->advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->play();
    // A million seconds are 31 million frames, a multiple of ten, so the clip comes back to frame
    // 5.
    clip->advanceTime(1e6);
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST_F(Animation, AClipThatDoesNotLoopStaysOnItsLastFrame) {
    const auto clip = makeClip(3, 10);
    clip->setLoop(false);
    int completions = 0;
    clip->addEventListener(Event::COMPLETE, this, [&] { ++completions; });
    // Three frames at 10 a second last 0.3 seconds, so both advances run past the end. The clip
    // completes the first time only.
    clip->advanceTime(5);
    clip->advanceTime(5);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(completions, 1);

    // A frame below zero counts as the first one, and the clip runs again from there: 0.1 seconds
    // later it shows frame 1.
    clip->setCurrentFrame(-4);
    clip->advanceTime(0.1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_ERROR(clip->setFps(0), "0 frames a second");
    EXPECT_ERROR(makeClip(0, 31), "at least one frame");
}

TEST_F(Animation, ALaunchMakesTheRootOnTheNextFrame) {
    std::vector<std::string> steps;
    for (const auto type : {DisplayEvent::CONTEXT_CREATED, DisplayEvent::ROOT_CREATED}) {
        display.addEventListener(type, this, [&](Event& event) { steps.push_back(event.type()); });
    }
    display.stop();
    display.launch([&] {
        steps.emplace_back("make");
        return create<Sprite>();
    });
    // The launch only takes the function that makes the root; nothing is made before a frame runs.
    // The order of the steps matters because the root is made when the context is ready and is
    // announced once it exists.
    EXPECT_EQ(display.root(), nullptr);
    stepFrames(2);
    EXPECT_THAT(steps, ElementsAre("contextCreated", "make", "rootCreated"));
    EXPECT_EQ(display.root()->stage(), &display.stage());
}

#if defined(__SANITIZE_ADDRESS__)
// One counter for each thread, so allocations made by other threads do not disturb the count.
thread_local int allocations = 0;

/// Without a window, so that the GL driver's own allocations do not count.
TEST_F(Animation, ASteadyFrameAllocatesNothing) {
    // Fifty moving clips in separate sprites, five of them flattened, so both ways of drawing are
    // part of the measured frames.
    for (int index = 0; index < 50; ++index) {
        const auto holder = create<Sprite>();
        const auto clip = makeClip(3, 31);
        holder->addChild(clip);
        holder->setX(index);
        if (index % 10 == 0) holder->flatten();
        display.stage().addChild(holder);
        display.clock().add(clip);
    }
    BatchRenderer renderer;
    const auto play = [&] {
        for (int frame = 0; frame < 10; ++frame) {
            stepFrames();
            renderer.begin(1024, 768);
            display.render(renderer);
            renderer.end();
        }
    };
    // Installed after the scene is built, so that only playing and drawing are counted.
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++allocations; },
                                              [](const volatile void*) {});
    play();
    // Reads the counter and sets it back in one step. That the first run allocates something also
    // proves that the hooks work; without it, the zero after the second run would mean little.
    ASSERT_GT(std::exchange(allocations, 0), 0) << "the first frame fills the buffers";
    play();
    EXPECT_EQ(std::exchange(allocations, 0), 0);
}
#endif

}  // namespace
}  // namespace platform
