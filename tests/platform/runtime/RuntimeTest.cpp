/*
 * Checks how Runtime joins SDL to the platform. Most tests push made-up SDL events, let
 * pumpEvents() hand them on and compare the texts gathered in "heard", in order. Others run the
 * real loop on the real clock with runInRealTime(); there a listener or a posted task has to call
 * exit(), as the loop does not end by itself. The rest drive the audio output and the browser
 * directly.
 */
#include "platform/runtime/Runtime.h"

#include <SDL.h>

#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/canvas/BitmapNode.h"
#include "platform/canvas/Stage.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/AudioOutput.h"
#include "platform/runtime/Browser.h"
#include "support/ScreenTest.h"

namespace platform {
namespace {

using support::IsColor;
using testing::ElementsAre;

class RuntimeTest : public support::ScreenTest {
protected:
    RuntimeTest() : ScreenTest(200, 100) {
        stage().addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& event) {
            // The phase is used as an index, so these names must stand in the order of the
            // enumeration's values.
            constexpr std::array PHASES{"hover", "began", "moved", "ended"};
            const auto& [id, phase, position, previous] = event.touch;
            heard.push_back(
                fmt::format("{} {} {},{}", id, PHASES[static_cast<std::size_t>(phase)], position.x, position.y));
        });
        // Deals with whatever already waits in SDL's queue, so that a later send() delivers its
        // own events alone.
        runtime.pumpEvents();
    }

    void listen(EventDispatcher& sender, std::initializer_list<std::string_view> types) {
        for (const auto type : types)
            sender.addEventListener(type, this, [this](Event& event) { heard.push_back(event.type()); });
    }

    void send(std::initializer_list<SDL_Event> events) {
        // SDL_PushEvent() gives 1 only for an event that was queued; 0 means that a filter dropped
        // it. All events are queued before the pump, so they are handled in one go.
        for (SDL_Event event : events) ASSERT_EQ(SDL_PushEvent(&event), 1);
        runtime.pumpEvents();
    }

    static SDL_Event windowEvent(SDL_WindowEventID what) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    }

    /// The real loop, on the real clock; it gives up after a time that no healthy run comes near.
    int runInRealTime(const char* audioDriver) {
        constexpr Milliseconds PATIENCE = 60'000;
        // The override priority makes the hint win over an SDL_AUDIODRIVER set in the environment.
        // It has to be set before the loop runs, as SDL reads it when audio is started.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audioDriver, SDL_HINT_OVERRIDE);
        // No test expects -1, so a loop that had to be stopped here fails its test and does not
        // hang it.
        loop.postAfter(PATIENCE, {this, [this] { loop.exit(-1); }});
        return runtime.run();
    }

    Runtime& runtime = Runtime::getInstance();
    EventLoop& loop = EventLoop::getInstance();
    std::vector<std::string> heard;
};

// The mouse is touch 0, so the finger that SDL numbers 0 becomes touch 1. Fingers come in
// fractions of the window of 200x100: 0.5 and 0.25 give 100,25, and 0.25 and 0.5 give 50,50. The
// right button starts no touch, and a button released outside the window keeps its position of -7.
TEST_F(RuntimeTest, TheLeftButtonAndFingersBecomeTouches) {
    listen(stage(), {Stage::MOUSE_UP, Stage::MOUSE_LEAVE});
    send({{.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 2}},
          {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
          {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 3, .y = 4}},
          {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5F, .y = 0.25F}},
          {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 5, .y = 6}},
          {.tfinger = {.type = SDL_FINGERUP, .fingerId = 0, .x = 0.25F, .y = 0.5F}},
          {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = -7, .y = 8}},
          windowEvent(SDL_WINDOWEVENT_LEAVE)});
    EXPECT_THAT(heard, ElementsAre("0 hover 1,2", "0 began 3,4", "1 began 100,25", "0 moved 5,6", "1 ended 50,50",
                                   "0 ended -7,8", "mouseUp", "mouseLeave"));
}

TEST_F(RuntimeTest, TheKeyboardReachesTheFocusedInput) {
    const auto input = show<TextInput>(100, 30);
    input->setFocus();
    // "été" takes five bytes in UTF-8. Backspace has to remove both bytes of the last letter, or
    // half a letter would stay behind.
    send({{.text = {.type = SDL_TEXTINPUT, .text = "été"}},
          {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}}});
    EXPECT_EQ(input->text(), "ét");
}

TEST_F(RuntimeTest, TheWindowDrivesTheLifeCycle) {
    listen(loop, {EventLoop::ACTIVATE, EventLoop::DEACTIVATE});
    listen(display(), {DisplayEvent::CONTEXT_CREATED});
    // Losing the focus, being minimized and being hidden are three events but one change, so
    // "deactivate" is heard once.
    send({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
          windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_HIDDEN),
          {.type = SDL_RENDER_DEVICE_RESET},
          windowEvent(SDL_WINDOWEVENT_RESTORED),
          {.type = SDL_QUIT}});
    EXPECT_THAT(heard, ElementsAre("deactivate", "contextCreated", "activate"));
    EXPECT_EQ(loop.exitStatus(), 0);
}

TEST_F(RuntimeTest, TheNativeListLiesOnTopAndTakesItsOwnClicks) {
    show<Quad>(200, 100, 0x0000FF);
    // The colour is red at an alpha of 0x80, that is 128 of 255. Over the blue quad this leaves
    // 128 of red and 255 - 128 = 127 of blue, hence 0x80007F.
    const auto badge = create<native::BitmapNode>(std::make_shared<Bitmap>(20, 20, true, 0x80FF0000));
    badge->setPosition({30, 40});
    native::Stage::getInstance().addChild(badge);
    listen(*badge, {native::ClickEvent::CLICK});
    EXPECT_THAT(pixel(30, 40), IsColor(0x80007F));
    EXPECT_THAT(pixel(50, 40), IsColor(0x0000FF));
    // The badge covers 30 to 49 across and 40 to 59 down. The tap at 35,45 is therefore a click on
    // it and must not reach the stage as a touch as well; the one at 5,5 misses it and does.
    tap({35, 45});
    tap({5, 5});
    EXPECT_THAT(heard, ElementsAre("click", "0 began 5,5", "0 ended 5,5"));

    badge->setX(50);
    EXPECT_THAT(pixel(50, 40), IsColor(0x80007F));
    // The picture has to be there again after the context and its textures are gone.
    loseContext();
    EXPECT_THAT(pixel(50, 40), IsColor(0x80007F));
    badge->removeFromParent();
    EXPECT_THAT(pixel(50, 40), IsColor(0x0000FF));
    // The quad has no texture, so once the badge is removed none may be left.
    EXPECT_EQ(liveTextureCount(), 0U);
}

TEST_F(RuntimeTest, TheLoopKeepsToItsFrameRateAndOutlivesAFailingHandler) {
    allowUncaughtErrors();
    loop.setClock(std::make_shared<SystemClock>());
    show<Quad>(10, 10);
    int frames = 0;
    bool postedTaskRan = false;
    // Frame 1 throws, and the loop has to go on to frame 2. The task posted there must run before
    // frame 3 begins. Frame 32 ends the run with a status that no other path gives.
    loop.addEventListener(EventLoop::ENTER_FRAME, this, [&] {
        ++frames;
        if (frames == 1) throw Error("broken handler");
        if (frames == 2) loop.post({this, [&] { postedTaskRan = true; }});
        if (frames == 3) heard.emplace_back(postedTaskRan ? "task first" : "frame first");
        if (frames == 32) loop.exit(7);
    });
    EXPECT_EQ(runInRealTime("none"), 7);
    // Between 32 frames lie 31 gaps, so a full second means about 32 ms or more for each.
    EXPECT_GE(loop.clock().now(), 1000) << "31 frames never take less than a second";
    EXPECT_THAT(uncaughtErrors, ElementsAre("broken handler"));
    EXPECT_THAT(heard, ElementsAre("task first"));
    EXPECT_EQ(frameStats().drawCalls, 1);
}

TEST_F(RuntimeTest, ASoundEndsWithOrWithoutAnAudioDevice) {
    for (const char* driver : {"dummy", "none"}) {
        SCOPED_TRACE(driver);
        // Comes before the AudioOutput is made, which opens the device at once. The output ends
        // with each pass, so the next driver starts afresh.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        AudioOutput output;
        EXPECT_EQ(output.isOpen(), driver == std::string_view("dummy"));
        // A twentieth of the samples of one second, so 50 ms; the 60 ms that pass later are enough
        // to end it.
        constexpr std::size_t FIFTY_MILLISECONDS = Mixer::SAMPLE_RATE / 20;
        Mixer::getInstance().play(
            std::make_shared<Sound>("click", Mixer::SAMPLE_RATE, 1, std::vector<std::int16_t>(FIFTY_MILLISECONDS)));
        output.feed();
        // The device takes the whole sound at once; without one it lasts its time on the clock.
        EXPECT_EQ(Mixer::getInstance().channelCount(), output.isOpen() ? 0U : 1U);
        advance(60);
        EXPECT_EQ(Mixer::getInstance().channelCount(), 0U);
    }
}

TEST_F(RuntimeTest, AnInactiveApplicationSlowsDownAndGivesTheAudioDeviceBack) {
    loop.setClock(std::make_shared<SystemClock>());
    std::vector<bool> heldDevice;
    loop.addEventListener(EventLoop::ENTER_FRAME, this, [&] {
        heldDevice.push_back(SDL_WasInit(SDL_INIT_AUDIO) != 0);
        // Frame 2 makes the application inactive and frame 3 makes it active again. Each frame
        // notes the device before it changes the state, so frame 3 sees it given back and frame 4
        // sees it held again.
        loop.setActive(heldDevice.size() != 2);
        if (heldDevice.size() == 4) loop.exit(0);
    });
    EXPECT_EQ(runInRealTime("dummy"), 0);
    EXPECT_THAT(heldDevice, ElementsAre(testing::_, true, false, true));
    EXPECT_GE(loop.clock().now(), 1000) << "the one inactive frame";
}

TEST_F(RuntimeTest, WhatLiesOverAnInactiveGameIsStillDrawn) {
    loop.setClock(std::make_shared<SystemClock>());
    loop.setActive(false);
    std::vector<int> drawCalls;
    const auto noteDrawCalls = [&] { drawCalls.push_back(frameStats().drawCalls); };
    // Nothing is shown yet, so the first count is 0. The bitmap added at 100 ms must be on the
    // screen by 300 ms, although an inactive application makes its own frames much further apart.
    loop.postAfter(100, {this, [&] {
                             noteDrawCalls();
                             native::Stage::getInstance().addChild(
                                 create<native::BitmapNode>(std::make_shared<Bitmap>(20, 20, true, 0xFFFF0000)));
                         }});
    loop.postAfter(300, {this, [&] {
                             noteDrawCalls();
                             loop.exit(0);
                         }});
    EXPECT_EQ(runInRealTime("none"), 0);
    EXPECT_THAT(drawCalls, ElementsAre(0, 1)) << "long before the next frame of an inactive application";
}

// Refused are other schemes, even one that merely starts with "http", a word that looks like an
// option, an address without a host, and a line break inside the address.
TEST_F(RuntimeTest, OnlyWebPagesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--new-window", "", "http://",
                            "ftp://a.example", "httpx://a.example", "https://a.example/\n--flag"}) {
        EXPECT_FALSE(Browser::getInstance().open(url)) << url;
    }
    // White space at the ends is cut off and the case of the scheme does not matter. The space
    // inside becomes %20, while "è" and "$(x)" are passed on as they are.
    EXPECT_TRUE(Browser::getInstance().open(" HTTPS://a.example/les règles.pdf?a=1&b=$(x)\n"));
    EXPECT_THAT(openedPages, ElementsAre("HTTPS://a.example/les%20règles.pdf?a=1&b=$(x)"));
}

}  // namespace
}  // namespace platform
