/// The top of the native display list, measured in screen pixels. The runtime shows it as an overlay.
#pragma once

#include <cstdint>

#include "platform/canvas/Sprite.h"
#include "platform/core/Singleton.h"

namespace platform::native {

/// Bubbles up from the node that was hit.
class ClickEvent : public Event {
public:
    static constexpr std::string_view CLICK = "click";

    explicit ClickEvent(Point where) : Event(CLICK, true), position(where) {}

    /// On the stage.
    Point position;
};

class Stage : public Sprite, public Singleton<Stage> {
public:
    /// At first the size of the environment's screen.
    Stage();

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    void setStageSize(int width, int height);

    DrawQuality quality() const { return _quality; }
    void setQuality(DrawQuality quality) { change(_quality, quality); }

    /// No child is visible: there is no overlay to show.
    bool isBlank() const;
    /// Grows with every change that may show; while it stands still, the last `render` holds.
    std::uint64_t revision() const { return _revision; }
    /// Gives the picture the stage's size, clears it and draws the stage.
    void render(Bitmap& target) const;

    /// Sends a ClickEvent to the node at that point. False when there is none, and the click belongs to what lies
    /// below.
    bool click(Point position);

    void invalidate() override { ++_revision; }

private:
    int _stageWidth;
    int _stageHeight;
    DrawQuality _quality = DrawQuality::Medium;
    std::uint64_t _revision = 1;
};

}  // namespace platform::native
