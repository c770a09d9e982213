#include "platform/runtime/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Stage.h"
#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Display.h"
#include "platform/display/Gpu.h"
#include "platform/runtime/AudioOutput.h"

namespace platform {
namespace {

constexpr double FRAME_DURATION = 1000.0 / EventLoop::FRAMES_PER_SECOND;
/// How much later than usual a frame comes while the application is inactive, and nobody sees it.
constexpr double INACTIVE_DELAY = 1000;
/// The network and the window cannot be waited for together, so during a transfer they take short turns.
constexpr Milliseconds IO_SLICE = 4;

/// Returns early for input, for a timer, or for news from the network.
void sleepUntil(Milliseconds frameTime, EventLoop& loop) {
    const Milliseconds wakeTime = std::min(frameTime, loop.nextDueTime().value_or(frameTime));
    const Milliseconds pause = std::max<Milliseconds>(wakeTime - loop.clock().now(), 0);
    if (loop.isIoBusy()) {
        loop.pollIo(std::min(pause, IO_SLICE));
    } else if (pause > 0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(pause));
    }
}

/// An inactive application gives the device back: even silence keeps the mixer and SDL's audio thread at work.
void serveAudio(std::optional<AudioOutput>& audio, bool isActive) {
    if (!isActive) return audio.reset();
    if (!audio) audio.emplace();
    audio->feed();
}

}  // namespace

Runtime::~Runtime() {
    if (Gpu* gpu = findSingleton<Gpu>()) gpu->detach();
}

void Runtime::open(WindowMode mode, const std::string& title) {
    auto& environment = Environment::getInstance();
    auto& gpu = Gpu::getInstance();
    gpu.detach();
    _window.reset();
    _window = std::make_unique<Window>(mode, title, environment.screenWidth, environment.screenHeight);
    gpu.attach(_window->handle());
    // A machine without OpenGL is told so now, once, and not on every frame.
    if (mode == WindowMode::OnScreen) gpu.renderer();

    environment.screenWidth = _window->width();
    environment.screenHeight = _window->height();
    Display::getInstance().stage().setStageSize(_window->width(), _window->height());
    native::Stage::getInstance().setStageSize(_window->width(), _window->height());
}

int Runtime::run() {
    if (!_window) throw Error("the runtime cannot run before its window is open");
    auto& loop = EventLoop::getInstance();
    std::optional<AudioOutput> audio;
    auto frameTime = static_cast<double>(loop.clock().now());
    const auto dueTime = [&] { return loop.isActive() ? frameTime : frameTime + INACTIVE_DELAY; };
    while (!loop.exitStatus()) {
        sleepUntil(std::llround(std::ceil(dueTime())), loop);
        pumpEvents();
        loop.runDueTasks();
        const auto now = static_cast<double>(loop.clock().now());
        bool shows = false;
        if (now >= dueTime()) {
            // Frames that were missed are dropped, not caught up with.
            frameTime = (now - frameTime < FRAME_DURATION ? frameTime : now) + FRAME_DURATION;
            loop.runFrame();
            shows = loop.isActive();
        }
        // While the game is inactive in a window that can be seen, what lies over it, such as a dialog of the local
        // social network, is still drawn as it changes.
        shows = shows || (!loop.isActive() && _overlay.isOutOfDate() && _window->isShown());
        if (shows) guard([this] { showFrame(); });
        serveAudio(audio, loop.isActive());
    }
    return *loop.exitStatus();
}

void Runtime::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) guard([&] { _input.handle(event); });
}

void Runtime::draw() {
    compose();
    Gpu::getInstance().present();
    Display::getInstance().noteFrameDrawn(stats());
}

Bitmap Runtime::screenshot() {
    compose();
    return Gpu::getInstance().readPixels();
}

void Runtime::compose() {
    auto& display = Display::getInstance();
    const Stage& stage = display.stage();
    _renderer.begin(stage.stageWidth(), stage.stageHeight());
    display.render(_renderer);
    _overlay.render(_renderer);
    Gpu::getInstance().clear(stage.color());
    _renderer.end();
}

void Runtime::showFrame() {
    _window->acceptText(Display::getInstance().stage().focus() != nullptr);
    _window->showHandCursor(_input.wantsHandCursor());
    draw();
}

}  // namespace platform
