#include "vostrane/map/MapCamera.h"

#include <algorithm>
#include <cmath>

#include "vostrane/map/CellDalle.h"

namespace vostrane {
namespace {

/// Cells of slack at the two edges across b.
constexpr double LIM_DELT_MAX = 3;

/// The pull grows from nothing to its most between these two distances from the target.
constexpr double CAM_ELLIPSE_MIN = 150;
constexpr double CAM_ELLIPSE_MAX = 375;
constexpr double CAM_F_MIN = 0;
constexpr double CAM_F_MAX = 8;
constexpr double CAM_FROT = 0.2;

/// The radius, towards `direction`, of an ellipse of the screen's shape that is 1 wide from its centre.
double ellipseRadius(Point direction) {
    constexpr double flatness = MapCamera::HALF_SCREEN.y / MapCamera::HALF_SCREEN.x;
    return direction.length() / std::hypot(direction.x, direction.y / flatness);
}

/// What brings `low` up to `min` or, failing that, `high` down to `max`.
double correction(double low, double min, double high, double max) {
    return low < min ? min - low : std::min(max - high, 0.0);
}

}  // namespace

Point MapCamera::checkAndLimitXYScreenPos(Point centre) const {
    const Point first = CellDalle::xy2ijDiag(centre - HALF_SCREEN);
    const Point last = CellDalle::xy2ijDiag(centre + HALF_SCREEN);
    return centre + CellDalle::ijDiag2xy(
                        {correction(first.x, _topLeft.x, last.x, _bottomRight.x),
                         correction(first.y, _topLeft.y - LIM_DELT_MAX, last.y, _bottomRight.y + LIM_DELT_MAX)});
}

Point MapCamera::glide(Point centre, Point target) {
    Point pull;
    if (const Point way = target - centre; way.length() > 0) {
        const double share =
            (way.length() / ellipseRadius(way) - CAM_ELLIPSE_MIN) / (CAM_ELLIPSE_MAX - CAM_ELLIPSE_MIN);
        pull = way * (std::lerp(CAM_F_MIN, CAM_F_MAX, std::clamp(share, 0.0, 1.0)) / way.length());
    }
    _camSpeed = _camSpeed + pull - _camSpeed * CAM_FROT;

    Point move;
    if (_camSpeed.length() > 1) move = checkAndLimitXYScreenPos(centre + _camSpeed * ellipseRadius(_camSpeed)) - centre;
    if (move.length() <= 1) {
        stop();
        return {};
    }
    _camSpeed = move * (1 / ellipseRadius(move));
    return move;
}

}  // namespace vostrane
