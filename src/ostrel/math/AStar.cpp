/*
 * Searches a grid of cell costs for a path of low cost, where a value above zero is open ground
 * and anything else a wall. `getPath` settles the start and the goals, then `search` keeps
 * expanding the front of the open list until it meets a goal, runs out of time or has no cell
 * left. `_nodes` and `_openList` outlive the call, so a search that ran out of time can go on in a
 * later call with the same start. The remaining methods work on a map without touching that state:
 * nearby open cells, lines of sight and connected zones.
 */
#include "ostrel/math/AStar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ostrel/math/Segment.h"
#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"

namespace ostrel {
namespace {

/// Their order decides between paths of equal cost.
constexpr std::array<GridCell, 8> NEIGHBOURS{{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
// Used by `getNearestList`, whose first candidate becomes the moved start or goal; among cells at
// equal distance this order decides which one that is.
constexpr std::array<GridCell, 8> SIDES_FIRST{{{-1, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

constexpr double NO_ZONE = -1;

/// Keeps equal costs equal, so that the open list's tie rule decides among them.
double toThousandths(double cost) {
    // For example 1.41421 becomes 1414.21, then 1414, then 1.414.
    return roundHalfUp(cost * 1000) / 1000;
}

bool isOpen(const Grid& map, GridCell cell) {
    return valueAt(map, cell) > 0;
}

bool isDiagonal(GridCell step) {
    return step.x != 0 && step.y != 0;
}

}  // namespace

AStar::AStar(int sizeX, int sizeY, bool straightenPath) : straigthenPath(straightenPath) {
    InitChangetaillemap(sizeX, sizeY);
}

AStar::~AStar() = default;

// Sizes below 1 are refused before anything changes. Clearing the open list makes the next
// `getPath` start afresh, as the old cells may not exist in the new grid.
void AStar::InitChangetaillemap(int sizeX, int sizeY) {
    if (sizeX < 1 || sizeY < 1) throw Error("AStar: a grid cannot measure {} by {}", sizeX, sizeY);
    _sizeX = sizeX;
    _sizeY = sizeY;
    // The index of column `sizeX`, row 0 is one past the last cell, which is the number of cells:
    // 4 by 3 gives 4 * 3 + 0 = 12. It needs `_sizeY` to be set already.
    _nodes.assign(indexOf({sizeX, 0}), Node());
    _openList.clear();
}

bool AStar::inBounds(int x, int y) const {
    return x >= 0 && x < _sizeX && y >= 0 && y < _sizeY;
}

// The clamp needs both sizes to be at least 1, which InitChangetaillemap ensures.
GridCell AStar::setInMapBounds(int x, int y) const {
    return {std::clamp(x, 0, _sizeX - 1), std::clamp(y, 0, _sizeY - 1)};
}

// Cells lie column by column: in a grid of 4 by 3, cell (2, 1) has index 2 * 3 + 1 = 7.
std::size_t AStar::indexOf(GridCell cell) const {
    return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(_sizeY) + static_cast<std::size_t>(cell.y);
}

AStar::Result AStar::getPath(const Grid& map, int x0, int y0, int x1, int y1, int timeLimitMs, bool forceRestart,
                             std::string callerId, double maxH, std::optional<GridCell> escapeFrom,
                             const Grid* destMap) {
    _startTime = monotonicTime();
    _callerId = std::move(callerId);
    const GridCell askedStart = clampEnd({x0, y0}, "origine");
    _goal = clampEnd({x1, y1}, "destination");
    const auto start = usableStart(map, askedStart);
    if (!start) return getSolutionImmobile();

    // Parents lead back to the start of the search that set them, so only that search can go on.
    const bool restart = forceRestart || _openList.empty() || *start != _start;
    _start = *start;
    if (restart) initialisation(_start);
    chooseGoals(map, destMap, restart);
    if (escapeFrom && !contains(*escapeFrom) && TRACE_WARNINGS) {
        log::debug("WARNING : AStar {} : pEscapeFrom hors map : {} ; {}", _callerId, escapeFrom->x, escapeFrom->y);
    }
    return search(map, timeLimitMs, maxH, escapeFrom);
}

// Moves a cell outside the grid to the border, whether or not that is logged: on 10 by 10, (12,
// -3) becomes (9, 0).
GridCell AStar::clampEnd(GridCell cell, const char* role) const {
    if (!contains(cell) && TRACE_ERRORS) {
        log::debug("ERROR : AStar {} : {} hors map : {} ; {}", _callerId, role, cell.x, cell.y);
    }
    return setInMapBounds(cell.x, cell.y);
}

// A start inside a wall is, depending on the switches, refused with nothing, kept, or moved to the
// first candidate of `getNearestList`.
std::optional<GridCell> AStar::usableStart(const Grid& map, GridCell start) const {
    if (isOpen(map, start)) return start;
    const std::string value = toText(valueAt(map, start));
    if (!ALLOW_START_IN_WALL) {
        if (TRACE_ERRORS) {
            log::debug("ERROR : AStar {} : origine emmurée : {} ; {} ---> {}", _callerId, start.x, start.y, value);
        }
        return std::nullopt;
    }
    // The search can still leave the wall, because `canStep` does not test the cell it steps from.
    if (ALLOW_START_IN_WALL_AND_KEEP_POS) return start;
    const GridCell moved = getNearestList(map, start).front().cell;
    log::debug("AStar {} : origine emmurée : {} ; {} ({}) ---> {},{}", _callerId, start.x, start.y, value, moved.x,
               moved.y);
    return moved;
}

void AStar::initialisation(GridCell start) {
    for (Node& each : _nodes) {
        each.open = each.closed = false;
        // A negative estimate marks a cell as not reached, which `nearestReached` relies on.
        if (ALLOW_NEAREST_WHEN_IMPOSSIBLE) each.h = -1;
    }
    _openList = {start};
    Node& first = node(start);
    first.g = first.f = 0;
    // Keeps the start out of `nearestReached` and below any `maxH`. Being its own parent, it also
    // ends the walk back in `getsolution`.
    first.h = -1;
    first.parent = start;
}

// Handles two kinds of closed goal. If `destMap` closes it, `_goal` itself moves to the first
// substitute. If only `map` closes it, `_goal` stays and the estimates still aim at it, while
// reaching any substitute ends the search. With an open goal the list must be empty, because
// `isGoal` then compares with `_goal`.
void AStar::chooseGoals(const Grid& map, const Grid* destMap, bool restart) {
    const bool mustMove = destMap && !isOpen(*destMap, _goal);
    if (!mustMove && isOpen(map, _goal)) {
        _substituteGoals.clear();
        return;
    }
    // A search that goes on reuses its list and saves the new sweep over the grid.
    if (restart || _substituteGoals.empty()) _substituteGoals = getNearestList(mustMove ? *destMap : map, _goal);
    if (!mustMove) return;
    _goal = _substituteGoals.front().cell;
    if (_goal == _start) log::debug("Attention on va pas bouger.");
}

AStar::Result AStar::search(const Grid& map, int timeLimitMs, double maxH, std::optional<GridCell> escapeFrom) {
    std::optional<GridCell> lastExpanded;
    while (!_openList.empty()) {
        const GridCell cell = _openList.front();
        // An `escapeFrom` switches this limit off. Otherwise a front cell whose estimate is above
        // `maxH` ends the search without a move.
        if (!escapeFrom && maxH > 0 && node(cell).h > maxH) {
            log::debug("WARNING {} : AStar avec pMaxH>0 ({}) : on a dépassé, on bouge plus", _callerId, toText(maxH));
            return getSolutionImmobile();
        }
        // Tested only after this call has expanded a cell, so even a limit of 0 makes progress at
        // each call. The front cell has not been removed yet and is still there when the search
        // goes on.
        if (lastExpanded && monotonicTime() - _startTime > timeLimitMs) return getsolution(map, *lastExpanded, false);
        _openList.erase(_openList.begin());
        if (isGoal(cell)) return getsolution(map, cell, true);
        expand(map, cell);
        lastExpanded = cell;
        if (escapeFrom && hasEscaped(*escapeFrom, cell)) return getsolution(map, cell, true);
    }
    if (!ALLOW_NEAREST_WHEN_IMPOSSIBLE) return getSolutionImmobile();
    // The goal cannot be reached, so the path leads to the reached cell with the best estimate, or
    // failing that to the last one expanded. It is marked as finished all the same: a finished
    // path need not end at the goal.
    return getsolution(map, nearestReached().value_or(lastExpanded.value_or(_start)), true);
}

bool AStar::isGoal(GridCell cell) const {
    if (_substituteGoals.empty()) return cell == _goal;
    return std::ranges::find(_substituteGoals, cell, &NearCell::cell) != _substituteGoals.end();
}

// True once the cell is at least as far from `escapeFrom` as the goal is. Equality counts: with
// the goal at (5, 0) and `escapeFrom` at (0, 0), cell (0, 5) is far enough.
bool AStar::hasEscaped(GridCell escapeFrom, GridCell cell) const {
    const double distance = heuristique(escapeFrom, cell);
    const double wanted = heuristique(escapeFrom, _goal);
    if (distance < wanted) return false;
    if (TRACE_TIME) {
        log::debug("AStar {} : escaped with dist {}>={} : {} , {} from {} , {} to {} , {}", _callerId, toText(distance),
                   toText(wanted), cell.x, cell.y, escapeFrom.x, escapeFrom.y, _goal.x, _goal.y);
    }
    return true;
}

void AStar::expand(const Grid& map, GridCell cell) {
    node(cell).closed = true;
    node(cell).open = false;
    for (const GridCell step : NEIGHBOURS) {
        const GridCell next = cell + step;
        if (!canStep(map, cell, next)) continue;
        // The price is that of the cell entered: from a cost of 2, a sideways step onto a cell of
        // value 3 gives 5.
        const double g = toThousandths(node(cell).g + valueAt(map, next) * (isDiagonal(step) ? DIAG_RATIO : 1));
        // Only a strictly lower cost replaces an earlier one, so of equal ways the first found
        // keeps its parent. Closed cells never get here, as `canStep` turns them away.
        if (!node(next).open || node(next).g > g) reach(next, cell, g);
    }
}

// Without ALLOW_DIAG_CORNER a diagonal step needs at least one open cell beside it: from (1, 1) to
// (2, 2), either (2, 1) or (1, 2).
bool AStar::canStep(const Grid& map, GridCell from, GridCell to) const {
    if (!contains(to) || node(to).closed || !isOpen(map, to)) return false;
    if (!isDiagonal(to - from)) return true;
    return ALLOW_DIAG && (ALLOW_DIAG_CORNER || isOpen(map, {to.x, from.y}) || isOpen(map, {from.x, to.y}));
}

// Keeps the open list sorted by `f`. The old entry is taken out first, or the cell would stand in
// the list twice. Entering 5 into costs 3, 5, 8 gives 3, new 5, 5, 8, so the latest of equal cells
// is expanded first.
void AStar::reach(GridCell cell, GridCell parent, double g) {
    Node& reached = node(cell);
    if (reached.open) std::erase(_openList, cell);
    reached.open = true;
    reached.g = g;
    reached.h = heuristique(cell, _goal);
    reached.f = toThousandths(g + reached.h);
    reached.parent = parent;
    // Ahead of every entry of equal cost.
    _openList.insert(std::ranges::find_if(_openList, [&](GridCell other) { return node(other).f >= reached.f; }), cell);
}

// Takes the lowest estimate, then the lowest cost on a tie, then the first in column order. Cells
// with a negative estimate were not reached in this search.
std::optional<GridCell> AStar::nearestReached() const {
    const auto rank = [this](GridCell cell) { return std::pair(node(cell).h, node(cell).g); };
    std::optional<GridCell> best;
    for (int x = 0; x < _sizeX; ++x) {
        for (int y = 0; y < _sizeY; ++y) {
            if (node({x, y}).h >= 0 && (!best || rank({x, y}) < rank(*best))) best = GridCell{x, y};
        }
    }
    return best;
}

AStar::Result AStar::getsolution(const Grid& map, GridCell end, bool finished) const {
    GridCells path{end};
    // The start itself is left out: from A over B to C this collects C, B, which is reversed below
    // to B, C. Only when the end is the start does the path hold the start.
    for (GridCell cell = node(end).parent; cell != _start; cell = node(cell).parent) path.push_back(cell);
    // A partial path is not straightened. `straighten` gets the cells from end to start, before
    // they are reversed.
    if (finished && straigthenPath) straighten(map, path);
    if (TRACE_TIME) {
        log::debug("Astar.getsolution {} : temps mis trouver (straighten: {}, sansCases: {})  : {} Fini ?:{}",
                   _callerId, straigthenPath, sansCases, monotonicTime() - _startTime, finished);
    }
    std::ranges::reverse(path);
    return {finished, std::move(path)};
}

AStar::Result AStar::getSolutionImmobile() const {
    return {};
}

// With diagonals, 3 across and 1 down is estimated as one diagonal and two straight steps; without
// them, as 4 steps. Each is priced at DEFAULT_COST, so on cells of lower value the estimate can
// exceed the real cost and the path found need not be the cheapest.
double AStar::heuristique(GridCell from, GridCell to) const {
    const double dx = std::abs(from.x - to.x);
    const double dy = std::abs(from.y - to.y);
    return (ALLOW_DIAG ? std::min(dx, dy) * DIAG_RATIO + std::abs(dx - dy) : dx + dy) * DEFAULT_COST;
}

std::string AStar::idCase(GridCell cell) const {
    return fmt::format("{},{}", cell.x, cell.y);
}

// Spreads outwards breadth first and stops at the first cell that lies further away than the first
// open one found. Cells are marked when queued, so none is queued twice. If nothing is open, the
// origin itself is returned: the list is never empty, and callers may take its front.
std::vector<AStar::NearCell> AStar::getNearestList(const Grid& map, GridCell origin) const {
    std::vector<NearCell> candidates;
    std::vector<bool> queued(_nodes.size());
    GridCells queue{origin};
    queued[indexOf(origin)] = true;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const GridCell cell = queue[next];
        const double distance = heuristique(cell, origin);
        if (!candidates.empty() && distance > candidates.front().h) break;
        if (isOpen(map, cell)) candidates.push_back({cell, distance});
        for (const GridCell step : SIDES_FIRST) {
            if (!contains(cell + step) || queued[indexOf(cell + step)]) continue;
            queued[indexOf(cell + step)] = true;
            queue.push_back(cell + step);
        }
    }
    if (!candidates.empty()) return candidates;
    log::debug("ERROR AStar {} : la map est completement emmurée ou alors c'est un bug ?", _callerId);
    return {{origin, 0}};
}

// Replaces a finished path that now crosses a cell of value 0 and returns true, whatever the new
// search finds. The new path is sought from the old one's first cell, handed back in `from`, to
// its last. An empty path has no blocked cell and returns before `front` is used.
bool AStar::dynamicCheck(const Grid& map, Result& chemin, GridCell& from, int timeLimitMs) {
    const auto isBlocked = [&map](GridCell cell) { return valueAt(map, cell) == 0; };
    if (!chemin.done || std::ranges::none_of(chemin.path, isBlocked)) return false;
    from = chemin.path.front();
    const GridCell to = chemin.path.back();
    chemin = getPath(map, from.x, from.y, to.x, to.y, timeLimitMs, true);
    return true;
}

// The result is indexed from the corner of the area, whose bounds are inclusive: with x0 = 2 and
// y0 = 2, cell (3, 2) is found at [1][0].
Grid AStar::getSegmentSubMap(const Grid& map, int xc, int yc, std::optional<Bounds> bounds) const {
    const Bounds area = bounds.value_or(Bounds{0, 0, _sizeX - 1, _sizeY - 1});
    Grid visible;
    for (int x = area.x0; x <= area.x1; ++x) {
        auto& column = visible.emplace_back();
        for (int y = area.y0; y <= area.y1; ++y) {
            column.push_back(isLineOpen(map, Segment::getSegment(xc, yc, x, y)) ? 1 : 0);
        }
    }
    return visible;
}

// The square is cut off at the edge of the map: on 10 by 10, centre (1, 5) and radius 3 give x
// from 0 to 4 and y from 2 to 8. The bounds are returned because the grid's indices count from
// their corner.
AStar::Visibility AStar::getSegmentSubSquareMap(const Grid& map, int xc, int yc, int radius) const {
    const GridCell first = setInMapBounds(xc - radius, yc - radius);
    const GridCell last = setInMapBounds(xc + radius, yc + radius);
    const Bounds bounds{first.x, first.y, last.x, last.y};
    return {getSegmentSubMap(map, xc, yc, bounds), bounds};
}

// Zones are numbered from 1 in the order in which the column by column sweep meets them; walls
// keep NO_ZONE.
Grid AStar::getZonesConnexes(const Grid& map, const std::string& callerId) const {
    const Milliseconds begin = monotonicTime();
    Grid zones(_sizeX, std::vector<double>(_sizeY, NO_ZONE));
    int count = 0;
    for (int x = 0; x < _sizeX; ++x) {
        for (int y = 0; y < _sizeY; ++y) {
            if (isOpen(map, {x, y}) && zones[x][y] == NO_ZONE) floodZone(map, zones, {x, y}, ++count);
        }
    }
    log::debug("AStar.getZonesConnexes {}  temps : {} ms.", callerId, monotonicTime() - begin);
    return zones;
}

// Uses its own stack, so a large zone does not deepen the call stack. A cell may be pushed several
// times, and the test after the pop discards the repeats and whatever lies outside or in a wall.
void AStar::floodZone(const Grid& map, Grid& zones, GridCell seed, int zone) const {
    for (GridCells stack{seed}; !stack.empty();) {
        const GridCell cell = stack.back();
        stack.pop_back();
        if (!contains(cell) || !isOpen(map, cell) || zones[cell.x][cell.y] != NO_ZONE) continue;
        zones[cell.x][cell.y] = zone;
        for (const GridCell step : NEIGHBOURS) {
            // Leaving out diagonals loses no connection when ALLOW_DIAG_CORNER is off: a diagonal
            // step then needs an open cell beside it, and that cell already joins the two by their
            // sides.
            if (ALLOW_DIAG_CORNER || !isDiagonal(step)) stack.push_back(cell + step);
        }
    }
}

// Writes one log line per y with x running to the right, although the cells are stored by column.
void AStar::traceMap(const Grid& map) const {
    for (int y = 0; y < _sizeY; ++y) {
        std::string line;
        for (int x = 0; x < _sizeX; ++x) line += toText(valueAt(map, {x, y})) + " ";
        log::debug("{}", line);
    }
}

}  // namespace ostrel
