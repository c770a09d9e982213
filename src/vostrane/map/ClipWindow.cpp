#include "vostrane/map/ClipWindow.h"

#include <cmath>

#include "platform/core/Convert.h"
#include "vostrane/map/CellDalle.h"
#include "vostrane/map/MapCamera.h"

namespace vostrane {
namespace {

/// Along one axis, in half tiles. The range has one more on the side where the corner lies within its cell.
std::pair<int, int> span(double cell, bool cornerIsBefore, double screen, double overhang, double tile) {
    const int border = std::max(ClipWindow::CLIP_BORDER, toInt32(std::ceil(overhang / tile)) + 1);
    const int first = toInt32(cell) - 2 * border;
    const int last = first + 2 * (toInt32(std::ceil(screen / tile)) + 2 * border);
    return cornerIsBefore ? std::pair(first - 1, last) : std::pair(first, last + 1);
}

}  // namespace

ClipWindow ClipWindow::at(Point corner, Point overhang) {
    const Point cell = CellDalle::xy2ijRound(corner);
    const Point centre = CellDalle::ij2xy(cell);
    const auto [left, right] =
        span(cell.x, corner.x < centre.x, MapCamera::SCREEN_WIDTH, overhang.x, CellDalle::DALLE_WIDTH);
    const auto [top, bottom] =
        span(cell.y, corner.y < centre.y, MapCamera::SCREEN_HEIGHT, overhang.y, CellDalle::DALLE_HEIGHT);
    return {left, top, right, bottom};
}

}  // namespace vostrane
