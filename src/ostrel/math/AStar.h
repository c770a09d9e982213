/// An A* path-finder over a grid of entry costs, bounded in time, that can straighten what it finds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ostrel/math/Grid.h"
#include "platform/core/Clock.h"

namespace ostrel {

/// A value above 0 is the cost of entering a cell; anything else is a wall. One object serves one size of grid and
/// keeps its search between calls, so that a search cut by the time limit can go on.
class AStar {
public:
    struct Result {
        /// False only when the time limit cut the search.
        bool done = true;

        /// Holds the start only when it is the end, or when the whole path is one straight line.
        GridCells path;
    };

    struct Bounds {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
    };

    struct Visibility {
        Grid map;
        Bounds bounds;
    };

    bool ALLOW_DIAG = true;
    double DIAG_RATIO = 1.414;
    /// A diagonal step may pass between two walls.
    bool ALLOW_DIAG_CORNER = true;
    /// A walled start moves to the nearest open cell, or with KEEP_POS is searched from as it is.
    bool ALLOW_START_IN_WALL = false;
    bool ALLOW_START_IN_WALL_AND_KEEP_POS = false;
    /// The unit of the estimate.
    int DEFAULT_COST = 1;
    bool TRACE_TIME = true;
    bool TRACE_ERRORS = true;
    bool TRACE_WARNINGS = true;
    bool ALLOW_NEAREST_WHEN_IMPOSSIBLE = true;
    /// A straightened path keeps its corners only.
    bool sansCases = false;
    bool straigthenPath;

    AStar(int sizeX, int sizeY, bool straightenPath = true);
    virtual ~AStar();

    void InitChangetaillemap(int sizeX, int sizeY);

    /// Without `forceRestart`, continues the search that the previous call left. Gives up when the estimate exceeds
    /// a positive `maxH`; stops as far from `escapeFrom` as the goal is; moves the goal to an open cell of `destMap`.
    Result getPath(const Grid& map, int x0, int y0, int x1, int y1, int timeLimitMs, bool forceRestart,
                   std::string callerId = {}, double maxH = -1, std::optional<GridCell> escapeFrom = {},
                   const Grid* destMap = nullptr);

    /// Searches again, from the cell put in `from`, when a wall has appeared on a finished path.
    bool dynamicCheck(const Grid& map, Result& chemin, GridCell& from, int timeLimitMs);

    bool inBounds(int x, int y) const;
    GridCell setInMapBounds(int x, int y) const;

    /// 1 for the cells that can be seen from (xc, yc), else 0.
    Grid getSegmentSubMap(const Grid& map, int xc, int yc, std::optional<Bounds> bounds = {}) const;
    Visibility getSegmentSubSquareMap(const Grid& map, int xc, int yc, int radius) const;

    /// Numbers the connected zones from 1; walls are -1.
    Grid getZonesConnexes(const Grid& map, const std::string& callerId = {}) const;

    void traceMap(const Grid& map) const;

protected:
    struct NearCell {
        GridCell cell;
        double h = 0;
    };

    virtual bool checkChemin(const Grid& map, const GridCells& line) const;
    virtual bool checkCheminNoDiagCorner(const Grid& map, const GridCells& line) const;
    virtual void redresserTout(const Grid& map, GridCells& backPath) const;
    virtual void redresserToutSANSCASES(const Grid& map, GridCells& backPath) const;
    virtual int calculvirage(GridCell from, GridCell to) const;
    /// The indexes of the path's ends and corners.
    virtual std::vector<int> createTabTournants(const GridCells& backPath) const;
    virtual Result getsolution(const Grid& map, GridCell end, bool finished) const;
    virtual double heuristique(GridCell from, GridCell to) const;
    virtual void initialisation(GridCell start);
    virtual std::string idCase(GridCell cell) const;
    /// The open cells first met on a walk outwards from `origin`.
    virtual std::vector<NearCell> getNearestList(const Grid& map, GridCell origin) const;
    virtual Result getSolutionImmobile() const;

private:
    struct Node {
        bool closed = false;
        bool open = false;
        double g = 0;
        double h = -1;
        double f = 0;
        GridCell parent;
    };

    /// A try at replacing the path between two of its turns by a straight line.
    struct Shortcut {
        int span;
        int startShift;
        int endShift;
    };

    /// The inner cells, first to last, that a shortcut has replaced.
    struct Replaced {
        int first;
        int last;
    };

    bool contains(GridCell cell) const { return inBounds(cell.x, cell.y); }
    std::size_t indexOf(GridCell cell) const;
    Node& node(GridCell cell) { return _nodes[indexOf(cell)]; }
    const Node& node(GridCell cell) const { return _nodes[indexOf(cell)]; }

    GridCell clampEnd(GridCell cell, const char* role) const;
    std::optional<GridCell> usableStart(const Grid& map, GridCell start) const;
    void chooseGoals(const Grid& map, const Grid* destMap, bool restart);
    Result search(const Grid& map, int timeLimitMs, double maxH, std::optional<GridCell> escapeFrom);
    bool isGoal(GridCell cell) const;
    bool hasEscaped(GridCell escapeFrom, GridCell cell) const;
    void expand(const Grid& map, GridCell cell);
    bool canStep(const Grid& map, GridCell from, GridCell to) const;
    void reach(GridCell cell, GridCell parent, double g);
    std::optional<GridCell> nearestReached() const;

    bool isLineOpen(const Grid& map, const GridCells& line) const;
    void straighten(const Grid& map, GridCells& backPath) const;
    std::optional<Replaced> tryShortcut(const Grid& map, GridCells& backPath, const std::vector<int>& turns,
                                        std::size_t cursor, Shortcut shortcut) const;
    void floodZone(const Grid& map, Grid& zones, GridCell seed, int zone) const;

    int _sizeX = 0;
    int _sizeY = 0;
    std::vector<Node> _nodes;
    /// By rising f.
    GridCells _openList;
    /// What stands for a goal that lies in a wall.
    std::vector<NearCell> _substituteGoals;
    GridCell _start;
    GridCell _goal;
    std::string _callerId;
    Milliseconds _startTime = 0;
};

}  // namespace ostrel
