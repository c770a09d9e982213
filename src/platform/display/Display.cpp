/*
 * Runs the display list frame by frame: on the event loop's frame event it makes the root object
 * if one is waiting, tells the stage's listeners, then advances the clock by the time passed.
 * Drawing and touches come in from outside through `render` and `touch`. `launch` only stores the
 * factory; the next frame calls it, even on a stopped display. `_started` gates the frame notice,
 * the clock and new touches, but not drawing.
 */
#include "platform/display/Display.h"

#include <limits>

#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Gpu.h"
#include "platform/display/PaintCheck.h"
#include "platform/display/Painter.h"
#include "platform/display/StatsPanel.h"
#include "platform/display/TouchRouter.h"

namespace platform {

Display::Display()
    : _stage(create<Stage>()), _clock(create<AnimationClock>()), _touches(std::make_unique<TouchRouter>(*_stage)) {
    const auto& environment = Environment::getInstance();
    _stage->setStageSize(environment.screenWidth, environment.screenHeight);
    _lastFrameTime = monotonicTime();
    // Last of the frame's listeners, so that what the others move is animated before it is drawn.
    constexpr int LAST = std::numeric_limits<int>::min();
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &Display::onFrame, LAST);
}

// Defined here because the header only declares `TouchRouter`, and its `unique_ptr` needs the
// whole type to delete it.
Display::~Display() = default;

void Display::launch(RootFactory makeRoot) {
    if (_root || _makeRoot) throw Error("the display has been launched already");
    _makeRoot = std::move(makeRoot);
}

void Display::start() {
    // Only a real restart resets the time: a second `start` on a running display must not lose the
    // time since its last frame.
    if (!std::exchange(_started, true)) _lastFrameTime = monotonicTime();
}

void Display::stop() {
    _started = false;
}

void Display::onOwnWorkFailed() {
    if (EventLoop::getInstance().isActive()) {
        start();
    } else {
        stop();
    }
}

void Display::showStatsAt(Corner corner, double scale) {
    if (!_statsPanel) _statsPanel = create<StatsPanel>();
    _statsPanel->setMagnification(scale);
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    _statsPanel->setPosition(left ? 0 : _stage->stageWidth() - _statsPanel->width(),
                             top ? 0 : _stage->stageHeight() - _statsPanel->height());
}

void Display::hideStats() {
    _statsPanel.reset();
}

void Display::rebuildContext() {
    Gpu::getInstance().rebuild();
    dispatchEvent(DisplayEvent(DisplayEvent::CONTEXT_CREATED));
}

void Display::render(Painter& painter) {
#ifdef VOSTRANE_CHECK_PAINT_BOUNDS
    // The bounds that the walk passes over by are measured afresh, and then the patches checked against them.
    _stage->checkPaintBounds();
    PaintCheck check(painter);
    _stage->render(check, {});
    if (check.fault()) throw Error("{}", *check.fault());
#else
    _stage->render(painter, {});
#endif
    // The panel is not a child of the stage, so it is drawn here, after the stage and with its own
    // matrix.
    if (_statsPanel) _statsPanel->render(painter, {_statsPanel->matrix()});
}

void Display::noteFrameDrawn(const FrameStats& stats) {
    if (_statsPanel) _statsPanel->countFrame(stats);
}

void Display::touch(int id, TouchPhase phase, Point position) {
    // A touch in progress always gets its end, or whatever it holds would stay pressed.
    if (_started || phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) _touches->route(id, phase, position);
}

void Display::takeFingers() {
    _touches->takeFingers();
}

bool Display::wantsHandCursor(Point position) const {
    for (const DisplayObject* node = _stage->hitTest(position, true); node; node = node->parent()) {
        if (node->useHandCursor()) return true;
    }
    return false;
}

void Display::onFrame() {
    constexpr double SECONDS_PER_MILLISECOND = 0.001;
    const Milliseconds now = monotonicTime();
    // Taken on stopped frames too, so that a pause does not pile up into one long advance. The
    // time spent making the root below falls into the next frame's share.
    const Milliseconds elapsed = now - std::exchange(_lastFrameTime, now);
    if (_makeRoot) createRoot();
    if (!_started) return;
    _stage->dispatchEvent(DisplayEvent(DisplayEvent::ENTER_FRAME));
    _clock->advanceTime(static_cast<double>(elapsed) * SECONDS_PER_MILLISECOND);
}

void Display::createRoot() {
    // Taken out before anything can throw, so a launch that fails is not tried again on the next
    // frame.
    const RootFactory makeRoot = std::exchange(_makeRoot, nullptr);
    dispatchEvent(DisplayEvent(DisplayEvent::CONTEXT_CREATED));
    _root = makeRoot();
    _stage->addChildAt(_root, 0);
    dispatchEvent(DisplayEvent(DisplayEvent::ROOT_CREATED));
}

}  // namespace platform
