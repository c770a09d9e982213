/*
 * Gives a test an off-screen window, feeds touches and keys into the runtime's input, and reads
 * back the pixels drawn. The constructor and restartWorld both go through openScreen, which puts
 * the size into the shared Environment before the Runtime opens its window. Touch helpers all end
 * in pointer, which, like typing, key presses and context loss, runs under guarded. Pixel reads go
 * through screenshot, while runFrame draws only on request.
 */
#include "support/ScreenTest.h"

#include <cstdlib>

#include "platform/core/Environment.h"
#include "platform/display/Gpu.h"
#include "platform/display/TexturePages.h"
#include "platform/runtime/Browser.h"
#include "platform/runtime/Runtime.h"
#include "support/Paths.h"

namespace support {

using namespace platform;

namespace {

constexpr std::uint32_t RGB_MASK = 0xFFFFFF;

// Compares red, green and blue one by one and ignores alpha. With a tolerance of 2, 0xFE8002
// matches 0xFF8000, but 0xFC8000 does not, as its red is 3 away.
MATCHER_P2(IsNearColor, color, tolerance, fmt::format("is within {} of #{:06X}", tolerance, color)) {
    *result_listener << fmt::format("which is #{:06X}", arg & RGB_MASK);
    // The cast to int lets the difference of two channels go below zero; unsigned values would
    // wrap round to a huge number.
    const auto channel = [](std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); };
    const auto near = [&](int shift) { return std::abs(channel(arg, shift) - channel(color, shift)) <= tolerance; };
    return near(16) && near(8) && near(0);
}

/// As in the real loop, what escapes a handler becomes an uncaught error.
void guarded(const std::function<void()>& work) {
    guard(work);
}

}  // namespace

testing::Matcher<std::uint32_t> IsColor(std::uint32_t color, int tolerance) {
    return IsNearColor(color, tolerance);
}

TexturePtr solidTexture(int width, int height, std::uint32_t color) {
    return Texture::fromBitmap(Bitmap(width, height, true, color));
}

ScreenTest::ScreenTest(int width, int height) {
    // The game's pictures are small; a drawing thread for each core of each running test would only cost time.
    setenv("LP_NUM_THREADS", "2", 0);
    // Comes after setenv, so that the drawing library finds the variable when it starts. The final
    // 0 above keeps a value already set in the environment.
    openScreen(width, height);
}

void ScreenTest::openScreen(int width, int height) {
    auto& environment = Environment::getInstance();
    environment.screenWidth = width;
    environment.screenHeight = height;
    Runtime::getInstance().open(WindowMode::OffScreen);
    // Records the address in place of starting a browser, and answers true so that the caller sees
    // a success. It is set on every opening, so it also holds after restartWorld.
    Browser::getInstance().setOpener([this](const std::string& url) {
        openedPages.push_back(url);
        return true;
    });
}

void ScreenTest::restartWorld() {
    // The size is taken from the stage before the base restarts the world, so a size chosen
    // through openScreen survives and does not fall back to the constructor's.
    const int width = stage().stageWidth();
    const int height = stage().stageHeight();
    WorldTest::restartWorld();
    openScreen(width, height);
}

void ScreenTest::pointer(TouchPhase phase, Point position, int finger) {
    guarded([&] { Runtime::getInstance().input().pointer(finger, phase, position); });
}

void ScreenTest::tapTogether(Point first, Point second) {
    // A different id from the mouse's keeps the two touches apart; with the same id the second
    // press would belong to the first finger.
    constexpr int OTHER_FINGER = Touch::MOUSE_ID + 1;
    pointer(TouchPhase::Began, first);
    pointer(TouchPhase::Began, second, OTHER_FINGER);
    pointer(TouchPhase::Ended, first);
    pointer(TouchPhase::Ended, second, OTHER_FINGER);
}

void ScreenTest::press(Point position) {
    pointer(TouchPhase::Began, position);
}

void ScreenTest::moveTo(Point position) {
    pointer(TouchPhase::Moved, position);
}

void ScreenTest::release(Point position) {
    pointer(TouchPhase::Ended, position);
}

void ScreenTest::hover(Point position) {
    pointer(TouchPhase::Hover, position);
}

void ScreenTest::tap(Point position) {
    press(position);
    release(position);
}

void ScreenTest::drag(Point from, Point to, int moves) {
    press(from);
    for (int move = 1; move <= moves; ++move) {
        // The cast avoids integer division, which would give 0 for every move but the last. From
        // (0, 0) to (100, 0) in 4 moves, the finger passes x = 25, 50, 75 and 100. With no moves
        // it is only pressed at one end and released at the other.
        moveTo(from + (to - from) * (static_cast<double>(move) / moves));
        stepFrames();
    }
    release(to);
}

void ScreenTest::type(std::string_view text) {
    guarded([&] { Runtime::getInstance().input().type(text); });
}

void ScreenTest::pressKey(Key key) {
    guarded([&] { Runtime::getInstance().input().press(key); });
}

Point ScreenTest::centerOf(const DisplayObject& object) const {
    if (!object.stage()) throw Error("\"{}\" is not on the stage", object.name());
    return object.boundsIn(stage()).center();
}

void ScreenTest::draw() {
    Runtime::getInstance().draw();
}

Bitmap ScreenTest::screenshot() {
    return Runtime::getInstance().screenshot();
}

std::uint32_t ScreenTest::pixel(int x, int y) {
    return screenshot().pixel(x, y) & RGB_MASK;
}

Path ScreenTest::saveScreenshot(std::string_view name) {
    Path file = buildFolder() / "screenshots" / fmt::format("{}.png", name);
    writeFile(file, screenshot().encodePng());
    return file;
}

const FrameStats& ScreenTest::frameStats() const {
    return Runtime::getInstance().stats();
}

void ScreenTest::loseContext() {
    guarded([this] { display().rebuildContext(); });
}

void ScreenTest::setActive(bool active) {
    EventLoop::getInstance().setActive(active);
}

int ScreenTest::liveNodeCount() {
    return DisplayObject::liveCount();
}

std::size_t ScreenTest::liveTextureCount() {
    const TexturePages& pages = TexturePages::getInstance();
    // A shared page is itself a picture, so pages are taken out and the places on them put in.
    // With 5 pictures, 2 of them pages with 7 places in all, the answer is 5 - 2 + 7 = 10.
    return Gpu::getInstance().pictureCount() - pages.pageCount() + pages.slotCount();
}

void ScreenTest::runFrame() {
    WorldTest::runFrame();
    // Draws after the base has run the frame, so the picture shows its result. An inactive window
    // is not drawn.
    if (drawsEveryFrame && EventLoop::getInstance().isActive()) guarded([this] { draw(); });
}

}  // namespace support
