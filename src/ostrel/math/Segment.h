/// The grid cells of a straight line and of a circle.
#pragma once

#include "ostrel/math/Grid.h"
#include "platform/core/Singleton.h"

namespace ostrel {

class Segment : public Singleton<Segment> {
public:
    /// Eight cells for each step; they repeat where the octants meet.
    static GridCells getCircle(int radius, int xCentre, int yCentre);

    /// Both ends included; the same cells whichever end comes first.
    static GridCells getSegment(int x1, int y1, int x2, int y2);
    static GridCells getSegment(GridCell from, GridCell to) { return getSegment(from.x, from.y, to.x, to.y); }
};

}  // namespace ostrel
