/*
 * Checks the pass that calls registered framing modules, and the helpers that play, stop and empty
 * a display tree. Modules leave their letter in a shared string and the end of a pass leaves a
 * full stop, so one text shows who ran, in which order and in how many passes. A pass falls on the
 * first frame and then on every second one: four frames give two passes, and so do three.
 */
#include "ostrel/display/FramingMgr.h"
#include "ostrel/display/FramingModule.h"
#include "ostrel/display/Playback.h"
#include "ostrel/display/UtilsMovieClip.h"
#include "ostrel/system/Config.h"
#include "platform/canvas/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Sprite.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

class FramingTest : public support::WorldTest {
protected:
    // The caller has to keep the returned pointer, since a module takes part for as long as it is
    // owned.
    std::shared_ptr<FramingModule> moduleOf(char letter, int priority) {
        auto module = create<FramingModule>();
        module->setPriority(priority);
        module->doActionCall = {this, [this, letter] { calls += letter; }};
        return module;
    }

    std::string calls;
};

TEST_F(FramingTest, RunsByPriorityOnEverySecondFrameUntilNoModuleIsLeft) {
    // Created out of order on purpose: the lowest priority runs first, so -1, 0, 5 gives abc.
    std::vector modules{moduleOf('c', 5), moduleOf('a', -1), moduleOf('b', 0)};
    FramingMgr::getInstance().addEventListener(FramingMgrEvent::END_FRAMING, this, [this] { calls += '.'; });
    stepFrames(4);
    EXPECT_EQ(calls, "abc.abc.");
    FramingMgr::getInstance().pause(false, true);
    // These two frames bring no pass, as the unchanged text at the end shows.
    stepFrames(2);
    FramingMgr::getInstance().pause();
    modules.clear();
    stepFrames(2);
    EXPECT_EQ(calls, "abc.abc.");
}

TEST_F(FramingTest, AModuleThatThrowsStopsNeitherTheOthersNorTheEndOfThePass) {
    allowUncaughtErrors();
    std::vector modules{moduleOf('a', -1), moduleOf('c', 5)};
    const auto broken = create<FramingModule>();
    broken->doActionCall = {this, [] { throw platform::Error("module broken"); }};
    FramingMgr::getInstance().addEventListener(FramingMgrEvent::END_FRAMING, this, [this] { calls += '.'; });
    stepFrames(4);
    EXPECT_EQ(calls, "ac.ac.");
    // A module that throws stays registered, hence one error for each of the two passes.
    EXPECT_THAT(uncaughtErrors, testing::ElementsAre("module broken", "module broken"));
}

TEST_F(FramingTest, APassSkipsModulesThatLeaveOrJoinDuringIt) {
    auto first = create<FramingModule>();
    const auto leaving = moduleOf('l', 1);
    std::shared_ptr<FramingModule> joining;
    first->doActionCall = {this, [&] {
                               // The callback gives up its own module and then goes on using its
                               // captures, so these have to outlive the release until the call
                               // returns.
                               first = nullptr;
                               leaving->unregisterFraming();
                               joining = moduleOf('j', 2);
                           }};
    stepFrames(2);
    EXPECT_EQ(calls, "");
    leaving->registerFraming();
    leaving->registerFraming();
    // Numbers count registrations from 0: first 0, leaving 1, joining 2, leaving again 3. The
    // second call in a row takes no number and adds no second l to the next pass.
    EXPECT_EQ(leaving->id(), 3);
    stepFrames(2);
    EXPECT_EQ(calls, "lj");
}

TEST_F(FramingTest, TheRedZoneBeginsPastTheConfiguredBudget) {
    Config::set("redZoneScript", "35.9");
    const auto module = create<FramingModule>();
    module->doActionCall = {this, [this] {
                                // The work adds up within a pass: 35 is still inside the budget of
                                // 35.9, 36 is past it. The next pass starts measuring anew, so the
                                // pattern repeats.
                                for (const int work : {35, 1}) {
                                    clock->advance(work);
                                    calls += FramingMgr::getInstance().isInRedZone() ? 'R' : '-';
                                }
                            }};
    stepFrames(3);
    EXPECT_EQ(calls, "-R-R");
}

// A node that handles its own playback. The tree helpers speak to it and leave its children alone,
// which is why playersClip goes on playing below.
struct Player : Sprite, Playback {
    void play() override { playing = true; }
    void pause() override { playing = false; }
    bool playing = true;
};

using UtilsMovieClipTest = support::WorldTest;

TEST_F(UtilsMovieClipTest, DrivesAndFreesATree) {
    using namespace UtilsMovieClip;
    const std::vector frames(3, Texture::fromBitmap(Bitmap(1, 1)));
    const auto root = create<Sprite>();
    const auto branch = create<Sprite>();
    const auto player = create<Player>();
    const auto clip = create<Clip>(frames, 10);
    const auto playersClip = create<Clip>(frames, 10);
    root->addChild(branch);
    branch->addChild(clip);
    branch->addChild(player);
    player->addChild(playersClip);

    clip->addEventListener(Event::CHANGE, this, [] {});

    removeAll(root);
    removeAll(nullptr);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_FALSE(clip->hasEventListener(Event::CHANGE));
    EXPECT_FALSE(clip->isPlaying() || player->playing);
    EXPECT_TRUE(playersClip->isPlaying());
    // removeAll() emptied root but left branch its children, so branch can still be walked. This
    // call reaches the player and does not start a plain clip.
    recursivePlay(*branch);
    EXPECT_TRUE(player->playing && !clip->isPlaying());

    recursiveGotoAndPlay(*branch, 1);
    recursiveNextFrame(*branch);
    EXPECT_TRUE(clip->isPlaying() && clip->currentFrame() == 2);
    // Frames count from 0, so after frame 2 of three comes 0, and the wrap also stops the clip.
    recursiveNextFrame(*branch);
    EXPECT_TRUE(!clip->isPlaying() && clip->currentFrame() == 0);

    EXPECT_EQ(convertToID("a.b.C"), "a.b::C");
    EXPECT_EQ(convertToID("a.b::C"), "a.b::C");
    EXPECT_EQ(convertToClass("a.b::C"), "a.b.C");
}

}  // namespace
}  // namespace ostrel
