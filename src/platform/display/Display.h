/// The GPU display list as a whole: its stage, its root object, its animation clock and its input.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/display/AnimationClock.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace platform {

class Painter;
class StatsPanel;
class TouchRouter;
struct FrameStats;

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

/// Sends `DisplayEvent::CONTEXT_CREATED` and `DisplayEvent::ROOT_CREATED`. It follows the frames of the event loop
/// and needs no window: the runtime, when there is one, feeds it touches and draws it.
class Display final : public EventDispatcher, public Singleton<Display> {
public:
    using RootFactory = std::function<std::shared_ptr<Sprite>()>;

    Display();
    ~Display() override;

    Stage& stage() const { return *_stage; }
    /// The root clock, advanced on every frame by the time since the last one.
    AnimationClock& clock() const { return *_clock; }

    /// On the next frame: `CONTEXT_CREATED`, then the root is made and put at the bottom of the stage, then
    /// `ROOT_CREATED`.
    void launch(RootFactory makeRoot);
    const std::shared_ptr<Sprite>& root() const { return _root; }

    /// A display is born started. Stopped, it advances nothing and takes no new touch; that time is not made up for.
    void start();
    void stop();
    bool isStarted() const { return _started; }

    /// Its start and stop follow the application's activity; one that threw is made up for here.
    void onOwnWorkFailed() override;

    /// Shows the frame rate, the texture memory and the draw calls above everything else.
    void showStatsAt(Corner corner, double scale = 1);
    void hideStats();
    bool showsStats() const { return _statsPanel != nullptr; }

    /// Throws the GPU context away and makes a new one: every texture is empty when `CONTEXT_CREATED` goes out.
    void rebuildContext();

    // What the runtime calls.
    void render(Painter& painter);
    void noteFrameDrawn(const FrameStats& stats);
    void touch(int id, TouchPhase phase, Point position);
    /// See `TouchRouter::takeFingers`.
    void takeFingers();
    /// Whether the object at a point of the stage, or one of its ancestors, asks for the hand cursor.
    bool wantsHandCursor(Point position) const;

private:
    void onFrame();
    void createRoot();

    std::shared_ptr<Stage> _stage;
    std::shared_ptr<AnimationClock> _clock;
    std::unique_ptr<TouchRouter> _touches;
    RootFactory _makeRoot;
    std::shared_ptr<Sprite> _root;
    std::shared_ptr<StatsPanel> _statsPanel;
    Milliseconds _lastFrameTime = 0;
    bool _started = true;
};

}  // namespace platform
