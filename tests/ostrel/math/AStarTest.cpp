/*
 * Compares the path finder with a plain Dijkstra search on random grids and pins down its exact
 * paths on small drawn ones. Grids are indexed by x and then y, a weight of 0 is a wall, and any
 * other weight is the price of entering the cell. The helpers build grids and price single steps,
 * so a returned path can be checked cell by cell. The remaining tests change the finder's public
 * switches between calls on the same object, which makes the order of their statements matter.
 */
#include "ostrel/math/AStar.h"

#include "platform/core/Random.h"
#include "support/WorldTest.h"

namespace ostrel {

// GoogleTest finds this through argument-dependent lookup, so it has to stand in the cell's own
// namespace and not in the unnamed one below.
void PrintTo(GridCell cell, std::ostream* stream) {
    *stream << "(" << cell.x << "," << cell.y << ")";
}

namespace {

// A time budget generous enough for these small grids to be solved in one call; the test of cut
// searches passes -1 instead.
constexpr int NO_LIMIT = 1000;
// Far above any real cost: 108 cells of weight 3, all entered diagonally, come to about 458. One
// forbidden step therefore spoils a path's sum visibly.
constexpr double UNREACHED = 1e9;

/// One text for each x; '#' is a wall.
Grid gridOf(const std::vector<std::string>& rows) {
    Grid grid;
    for (const std::string& row : rows) {
        auto& column = grid.emplace_back();
        // The position in the text is y, so "..#." as the first text puts a wall at x 0, y 2.
        for (const char cell : row) column.push_back(cell == '#' ? 0 : 1);
    }
    return grid;
}

/// The cost of one step, or UNREACHED when the two cells are no neighbours.
double stepCost(const Grid& grid, GridCell from, GridCell to, bool diagonals) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    // Rejects walls, the cell itself and jumps. The search below also asks about cells just
    // outside the grid, so valueAt has to give 0 or less there.
    if (valueAt(grid, to) <= 0 || std::max(dx, dy) != 1 || (dx + dy == 2 && !diagonals)) return UNREACHED;
    // The entered cell sets the price: weight 3 costs 3 straight and 4.242 diagonally. The factor
    // has to be the finder's own, since costs are compared to within 1e-6 and the exact root of 2
    // would be too far off.
    return valueAt(grid, to) * (dx + dy == 2 ? 1.414 : 1);
}

double dijkstra(const Grid& grid, GridCell start, GridCell goal, bool diagonals) {
    // An ordered set serves as the priority queue: the tuple starts with the cost, so the first
    // element is the cheapest.
    std::set<std::tuple<double, int, int>> frontier{{0, start.x, start.y}};
    std::set<std::pair<int, int>> settled;
    while (!frontier.empty()) {
        const auto [cost, x, y] = frontier.extract(frontier.begin()).value();
        // Testing the goal when it is taken out, not when it is found, guarantees that no cheaper
        // way is still waiting.
        if (GridCell{x, y} == goal) return cost;
        // A cell can wait here several times with different costs; the cheapest comes out first
        // and the later ones are dropped.
        if (!settled.emplace(x, y).second) continue;
        for (int step = 0; step < 9; ++step) {
            // Turns 0 to 8 into offsets from -1 to 1: step 5 gives (0, +1), and step 4 gives the
            // cell itself, which stepCost rejects.
            const GridCell next{x + step / 3 - 1, y + step % 3 - 1};
            const double more = stepCost(grid, {x, y}, next, diagonals);
            if (more < UNREACHED) frontier.emplace(cost + more, next.x, next.y);
        }
    }
    return UNREACHED;
}

class AStarTest : public support::WorldTest {
protected:
    static AStar finderFor(const Grid& grid, bool diagonals, bool straighten = false) {
        AStar finder(static_cast<int>(grid.size()), static_cast<int>(grid[0].size()), straighten);
        finder.ALLOW_DIAG = diagonals;
        finder.TRACE_TIME = false;
        return finder;
    }

    static Grid randomGrid() {
        Grid grid(12, std::vector<double>(9));
        for (auto& column : grid) std::ranges::generate(column, [] { return Random::getInstance().below(4); });
        // Opens both ends, as a random 0 there would turn the round into a test of walled ends.
        grid[0][0] = grid[11][8] = 1;
        return grid;
    }
};

TEST_F(AStarTest, IsAsCheapAsDijkstraOnRandomGrids) {
    int solved = 0;
    for (int round = 0; round < 200; ++round) {
        const Grid grid = randomGrid();
        const bool diagonals = round % 2 == 0;
        AStar finder = finderFor(grid, diagonals);
        // Otherwise an unreachable goal would yield a path to some nearby cell, while Dijkstra
        // answers UNREACHED.
        finder.ALLOW_NEAREST_WHEN_IMPOSSIBLE = false;
        const GridCells path = finder.getPath(grid, 0, 0, 11, 8, NO_LIMIT, true).path;
        double cost = path.empty() ? UNREACHED : 0;
        GridCell from;
        // The path leaves out the start, so the first step is priced from the default cell, which
        // has to be (0, 0).
        for (const GridCell cell : path) cost += stepCost(grid, std::exchange(from, cell), cell, diagonals);
        ASSERT_NEAR(cost, dijkstra(grid, {0, 0}, {11, 8}, diagonals), 1e-6) << "round " << round;
        solved += path.empty() ? 0 : 1;
    }
    // Rounds in which both searches find nothing also agree, so this makes sure that enough real
    // paths were compared.
    EXPECT_GT(solved, 100);
}

TEST_F(AStarTest, StraightenedPathsStayJoinedAndOffWalls) {
    for (int round = 0; round < 200; ++round) {
        const Grid grid = randomGrid();
        AStar finder = finderFor(grid, true, true);
        const GridCells path = finder.getPath(grid, 0, 0, 11, 8, NO_LIMIT, true).path;
        for (std::size_t index = 1; index < path.size(); ++index) {
            ASSERT_LT(stepCost(grid, path[index - 1], path[index], true), UNREACHED) << "round " << round;
        }
        // From here the finder returns the corners of the path instead of each cell, so the list
        // may shrink but must end at the same place.
        finder.sansCases = true;
        const GridCells corners = finder.getPath(grid, 0, 0, 11, 8, NO_LIMIT, true).path;
        ASSERT_LE(corners.size(), path.size());
        ASSERT_EQ(corners.back(), path.back());
    }
}

TEST_F(AStarTest, AmongEqualCostsTheLastOpenedGoesFirst) {
    const Grid grid = gridOf({"...", "...", "..."});
    AStar finder = finderFor(grid, false);
    // Every shortest way costs 4, so the tie rule alone decides. It leads through (2, 0) in both
    // directions.
    EXPECT_EQ(finder.getPath(grid, 0, 0, 2, 2, NO_LIMIT, true).path, (GridCells{{1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(finder.getPath(grid, 2, 2, 0, 0, NO_LIMIT, true).path, (GridCells{{2, 1}, {2, 0}, {1, 0}, {0, 0}}));
}

TEST_F(AStarTest, AnOpenLineReplacesThePathAndHoldsTheStart) {
    const Grid open = gridOf({"...", "...", "..."});
    // The ends are first brought into the grid, to (0, 0) and (2, 2). With a clear line between
    // them, the result is that line, start included, and it steps diagonally even though diagonals
    // are off.
    EXPECT_EQ(finderFor(open, false, true).getPath(open, -4, 0, 2, 9, NO_LIMIT, true).path,
              (GridCells{{0, 0}, {1, 1}, {2, 2}}));

    const Grid bend = gridOf({"....", ".##.", ".##."});
    AStar finder = finderFor(bend, false, true);
    finder.sansCases = true;
    // The walls block the straight line, so the searched path remains and omits its start. It
    // keeps the first cell, the turns at (0, 0) and (0, 3), and the goal.
    EXPECT_EQ(finder.getPath(bend, 2, 0, 2, 3, NO_LIMIT, true).path, (GridCells{{1, 0}, {0, 0}, {0, 3}, {2, 3}}));
}

TEST_F(AStarTest, CopesWithWalledAndUnreachableEnds) {
    // The walls at y 2 cut the grid in two. A goal in the wall or behind it is replaced by the
    // nearest reachable cell: (2, 2) ends at (2, 1), and (1, 3) at (1, 1).
    const Grid grid = gridOf({"..#.", "#.#.", "..#."});
    AStar finder = finderFor(grid, false);
    const auto path = [&](GridCell from, GridCell to) {
        return finder.getPath(grid, from.x, from.y, to.x, to.y, NO_LIMIT, true).path;
    };
    EXPECT_EQ(path({0, 0}, {0, 0}), (GridCells{{0, 0}}));
    EXPECT_EQ(path({0, 0}, {2, 2}), (GridCells{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(path({0, 0}, {1, 3}), (GridCells{{0, 1}, {1, 1}}));
    EXPECT_EQ(path({1, 0}, {0, 1}), GridCells());
    finder.ALLOW_START_IN_WALL = true;
    EXPECT_EQ(path({1, 0}, {0, 1}), (GridCells{{0, 1}}));
    finder.ALLOW_NEAREST_WHEN_IMPOSSIBLE = false;
    EXPECT_EQ(path({0, 0}, {1, 3}), GridCells());
}

TEST_F(AStarTest, ASearchCutByTimeGoesOnInLaterCalls) {
    const Grid grid = gridOf({"....", "###.", "...."});
    AStar finder = finderFor(grid, false);
    const GridCells whole = finder.getPath(grid, 0, 0, 2, 0, NO_LIMIT, true).path;
    // A budget of -1 stops the search at once, and the unfinished result holds just the start.
    AStar::Result result = finder.getPath(grid, 0, 0, 2, 0, -1, true);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.path, (GridCells{{0, 0}}));
    // Passing false resumes the stored search where true would begin again. The bound of 20 turns
    // a search that makes no headway into a failed check instead of an endless loop.
    for (int call = 0; call < 20 && !result.done; ++call) result = finder.getPath(grid, 0, 0, 2, 0, -1, false);
    EXPECT_EQ(result.path, whole);
}

TEST_F(AStarTest, HonoursEstimateLimitEscapeAndDestinationMap) {
    const Grid grid = gridOf({"......"});
    const Grid stops = gridOf({"####.#"});
    AStar finder = finderFor(grid, false);
    // The goal is 5 cells away and the estimate may be 3 at most, so no path is given.
    EXPECT_EQ(finder.getPath(grid, 0, 0, 0, 5, NO_LIMIT, true, "", 3).path, GridCells());
    EXPECT_EQ(finder.getPath(grid, 0, 4, 0, 2, NO_LIMIT, true, "", -1, GridCell{0, 0}).path, (GridCells{{0, 4}}));
    // The map allows stopping at (0, 4) alone, so the path runs past the requested (0, 2) to end
    // there.
    EXPECT_EQ(finder.getPath(grid, 0, 0, 0, 2, NO_LIMIT, true, "", -1, {}, &stops).path.back(), (GridCell{0, 4}));
}

TEST_F(AStarTest, RepairsPathsAndMapsZonesAndSight) {
    const Grid grid = gridOf({".#.", "#..", "..."});
    AStar finder = finderFor(grid, true);
    AStar::Result result{true, {{0, 2}, {0, 1}, {1, 0}, {2, 0}}};
    GridCell from;
    // The first cell is still open and becomes the new start, (0, 2). The next two are walls, so
    // the rest is searched again to the old goal. The second call finds nothing blocked and
    // answers false.
    EXPECT_TRUE(finder.dynamicCheck(grid, result, from, NO_LIMIT));
    EXPECT_EQ(result.path, (GridCells{{1, 1}, {2, 0}}));
    EXPECT_EQ(from, (GridCell{0, 2}));
    EXPECT_FALSE(finder.dynamicCheck(grid, result, from, NO_LIMIT));

    // (0, 0) touches the rest only diagonally, between two walls. While such corners may be
    // crossed there is one zone and (1, 1) is in sight; once they may not, (0, 0) is a zone of its
    // own and the view is blocked. Walls are marked -1.
    EXPECT_EQ(finder.getZonesConnexes(grid), (Grid{{1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ(finder.getSegmentSubSquareMap(grid, 0, 0, 1).map, (Grid{{1, 0}, {0, 1}}));
    finder.ALLOW_DIAG_CORNER = false;
    EXPECT_EQ(finder.getZonesConnexes(grid), (Grid{{1, -1, 2}, {-1, 2, 2}, {2, 2, 2}}));
    EXPECT_EQ(finder.getSegmentSubSquareMap(grid, 0, 0, 1).map, (Grid{{1, 0}, {0, 0}}));
}

}  // namespace
}  // namespace ostrel
