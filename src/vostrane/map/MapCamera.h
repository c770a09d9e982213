/// Where the middle of the screen may go over the level, and how it glides there.
#pragma once

#include "platform/core/Shapes.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class MapCamera {
public:
    static constexpr int SCREEN_WIDTH = 2048;
    static constexpr int SCREEN_HEIGHT = 1536;
    static constexpr Point HALF_SCREEN{SCREEN_WIDTH / 2.0, SCREEN_HEIGHT / 2.0};

    /// The level's corners in diagonal coordinates.
    MapCamera(Point topLeft, Point bottomRight) : _topLeft(topLeft), _bottomRight(bottomRight) {}

    /// The nearest centre that keeps the screen's top-left and bottom-right corners over the level. The two other
    /// corners may look beyond it.
    Point checkAndLimitXYScreenPos(Point centre) const;

    /// The move of one step of a glide, as on a spring with friction; none once it has died down.
    Point glide(Point centre, Point target);
    void stop() { _camSpeed = {}; }

private:
    Point _topLeft;
    Point _bottomRight;
    Point _camSpeed;
};

}  // namespace vostrane
