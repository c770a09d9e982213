/// Cells and rectangular grids of numbers.
#pragma once

#include <vector>

#include "ostrel/Namespace.h"

namespace ostrel {

struct GridCell {
    int x = 0;
    int y = 0;

    GridCell operator+(GridCell other) const { return {x + other.x, y + other.y}; }
    GridCell operator-(GridCell other) const { return {x - other.x, y - other.y}; }
    bool operator==(const GridCell&) const = default;
};

using GridCells = std::vector<GridCell>;

/// Read as grid[x][y].
using Grid = std::vector<std::vector<double>>;

/// A cell that the grid lacks counts as 0.
inline double valueAt(const Grid& grid, GridCell cell) {
    const auto x = static_cast<std::size_t>(cell.x);
    const auto y = static_cast<std::size_t>(cell.y);
    return x < grid.size() && y < grid[x].size() ? grid[x][y] : 0;
}

}  // namespace ostrel
