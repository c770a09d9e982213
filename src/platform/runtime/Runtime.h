/// Gives the event loop a window: it takes input from it, draws both display lists in it and paces the frames.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/display/BatchRenderer.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/NativeOverlay.h"
#include "platform/runtime/Window.h"

namespace platform {

class Bitmap;

/// `run` is the real-time loop. On a manual clock, call `EventLoop::runFrame` and `draw` by hand instead.
class Runtime : public Singleton<Runtime> {
public:
    ~Runtime();

    /// Opens a window of the environment's screen size, and writes back the size that it got.
    void open(WindowMode mode, const std::string& title = {});

    /// Runs until `EventLoop::exit` is called or the window is closed, and gives the exit status.
    /// Timers, input and finished transfers are served between frames; while the application is inactive a frame comes
    /// once a second, and nothing is drawn or heard.
    int run();

    /// Serves the window's waiting events.
    void pumpEvents();
    Input& input() { return _input; }

    void draw();
    /// Draws, and reads the picture back.
    Bitmap screenshot();
    /// Of the last drawing.
    const FrameStats& stats() const { return _renderer.stats(); }

private:
    void compose();
    void showFrame();

    std::unique_ptr<Window> _window;
    Input _input;
    BatchRenderer _renderer;
    NativeOverlay _overlay;
};

}  // namespace platform
