/// The cells near enough to the screen to need their sprites.
#pragma once

#include "platform/core/Shapes.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// An inclusive range of cell coordinates; empty by default.
struct ClipWindow {
    /// Tiles kept ready on each side of the screen.
    static constexpr int CLIP_BORDER = 3;

    /// For a screen whose top-left corner is at that map point. `overhang` is how far the real screen reaches beyond
    /// the design space on either side: the border grows when it would show.
    static ClipWindow at(Point corner, Point overhang = {});

    bool contains(int i, int j) const { return i >= left && i <= right && j >= top && j <= bottom; }

    /// Calls `visit(i, j)` for each cell of this window that `other` lacks.
    template <class Visit>
    void forEachCellNotIn(const ClipWindow& other, Visit visit) const {
        for (int i = left; i <= right; ++i) {
            for (int j = (i + top) % 2 == 0 ? top : top + 1; j <= bottom; j += 2) {
                if (!other.contains(i, j)) visit(i, j);
            }
        }
    }

    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

}  // namespace vostrane
