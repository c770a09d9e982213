/*
 * Rasterises circles and straight lines into lists of grid cells with integer arithmetic, carrying
 * an error term from step to step to decide when the second coordinate moves.
 */
#include "ostrel/math/Segment.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace ostrel {

GridCells Segment::getCircle(int radius, int xCentre, int yCentre) {
    const GridCell centre{xCentre, yCentre};
    GridCells cells;
    // The error is held at four times its value to stay whole. Radius 0 yields the centre eight
    // times, and a negative radius yields no cells.
    int error = 5 - 4 * radius;
    for (int x = 0, y = radius; x <= y;) {
        for (const GridCell offset :
             GridCells{{x, y}, {y, x}, {-x, y}, {-y, x}, {x, -y}, {y, -x}, {-x, -y}, {-y, -x}}) {
            cells.push_back(centre + offset);
        }
        if (error > 0) error -= 8 * --y;
        error += 8 * ++x + 4;
    }
    return cells;
}

GridCells Segment::getSegment(int x1, int y1, int x2, int y2) {
    // Always drawn from the end with the smaller x, to whose side the ties go.
    if (x2 < x1) {
        GridCells cells = getSegment(x2, y2, x1, y1);
        std::ranges::reverse(cells);
        return cells;
    }
    const int dx = x2 - x1;
    const int dy = std::abs(y2 - y1);
    const GridCell xStep{1, 0};
    const GridCell yStep{0, y2 < y1 ? -1 : 1};
    const bool isXMajor = dx >= dy;
    const std::int64_t major = std::max(dx, dy);
    const std::int64_t minor = std::min(dx, dy);

    GridCells cells{{x1, y1}};
    std::int64_t error = 0;
    for (std::int64_t step = 0; step < major; ++step) {
        GridCell next = cells.back() + (isXMajor ? xStep : yStep);
        error += 2 * minor;
        // The strict test leaves a tie on the current row or column: (0,0) to (2,1) passes through
        // (1,0), not (1,1). The result always has major + 1 cells.
        if (error > major) {
            next = next + (isXMajor ? yStep : xStep);
            error -= 2 * major;
        }
        cells.push_back(next);
    }
    return cells;
}

}  // namespace ostrel
