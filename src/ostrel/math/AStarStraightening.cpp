// The part of AStar that replaces stretches of a finished path by straight lines. Paths run backwards here.
#include <algorithm>
#include <array>

#include "ostrel/math/AStar.h"
#include "ostrel/math/Segment.h"

namespace ostrel {

// A cell off the grid reads as 0 through valueAt, so a line that leaves the map is refused like
// one that crosses a wall.
bool AStar::checkChemin(const Grid& map, const GridCells& line) const {
    return std::ranges::none_of(line, [&map](GridCell cell) { return valueAt(map, cell) == 0; });
}

bool AStar::checkCheminNoDiagCorner(const Grid& map, const GridCells& line) const {
    const auto passesBetweenWalls = [&map](GridCell from, GridCell to) {
        return valueAt(map, {to.x, from.y}) == 0 && valueAt(map, {from.x, to.y}) == 0;
    };
    // The cells are checked first, so a straight step never matches here: the two cells it looks
    // at are its own ends, already known to be open. A diagonal step matches only when both cells
    // beside it are 0.
    return checkChemin(map, line) && std::ranges::adjacent_find(line, passesBetweenWalls) == line.end();
}

bool AStar::isLineOpen(const Grid& map, const GridCells& line) const {
    return ALLOW_DIAG_CORNER ? checkChemin(map, line) : checkCheminNoDiagCorner(map, line);
}

void AStar::straighten(const Grid& map, GridCells& backPath) const {
    GridCells line = Segment::getSegment(backPath.front(), _start);
    if (isLineOpen(map, line)) {
        // A line of one cell, where end and start coincide, must stay whole, or cutting it to its
        // two ends would list that cell twice.
        if (sansCases && line.size() > 2) line = {line.front(), line.back()};
        backPath = std::move(line);
    } else if (backPath.size() < 2) {
        return;
    } else if (sansCases) {
        redresserToutSANSCASES(map, backPath);
    } else {
        redresserTout(map, backPath);
    }
}

// Packs a step into one number, so that two directions compare in one test: (3,4) to (2,4) gives
// 1, and (3,4) to (2,5) gives 1 - 100 = -99.
int AStar::calculvirage(GridCell from, GridCell to) const {
    constexpr int Y_WEIGHT = 100;
    return (from.x - to.x) + Y_WEIGHT * (from.y - to.y);
}

std::vector<int> AStar::createTabTournants(const GridCells& backPath) const {
    const int last = static_cast<int>(backPath.size()) - 1;
    std::vector<int> turns{0};
    for (int index = 1; index < last; ++index) {
        if (calculvirage(backPath[index - 1], backPath[index]) != calculvirage(backPath[index], backPath[index + 1])) {
            turns.push_back(index);
        }
    }
    turns.push_back(last);
    return turns;
}

std::optional<AStar::Replaced> AStar::tryShortcut(const Grid& map, GridCells& backPath, const std::vector<int>& turns,
                                                  std::size_t cursor, Shortcut shortcut) const {
    if (cursor + shortcut.span >= turns.size()) return std::nullopt;
    const int from = turns[cursor] + shortcut.startShift;
    const int to = turns[cursor + shortcut.span] - shortcut.endShift;
    // A shifted end counts only if it is itself a turn, and at least one turn must lie between the
    // ends, or there is nothing to remove. With turns 0, 1, 4, 6, 7 and the shortcut {4, 1, 1},
    // the line runs from 1 to 6 and removes the turn at 4.
    const auto fromTurn = std::ranges::find(turns, from);
    const auto toTurn = std::ranges::find(turns, to);
    if (fromTurn == turns.end() || toTurn == turns.end() || toTurn - fromTurn < 2) return std::nullopt;

    // Only a line of as many cells will do: the turn list must stay valid.
    const GridCells line = Segment::getSegment(backPath[from], backPath[to]);
    if (std::ssize(line) != to - from + 1 || !isLineOpen(map, line)) return std::nullopt;
    std::ranges::copy(line, backPath.begin() + from);
    return Replaced{from + 1, to - 1};
}

void AStar::redresserTout(const Grid& map, GridCells& backPath) const {
    constexpr std::array<Shortcut, 6> SHORTCUTS{{{4, 0, 0}, {4, 1, 1}, {3, 0, 0}, {3, 1, 1}, {2, 0, 0}, {2, 1, 1}}};
    const std::vector<int> turns = createTabTournants(backPath);
    for (std::size_t cursor = 0; cursor + 2 < turns.size();) {
        // Longer spans come first and the search stops at the first that fits. The predicate does
        // the work itself: when it answers true, backPath is already rewritten.
        const auto* taken = std::ranges::find_if(SHORTCUTS, [&](Shortcut shortcut) {
            return tryShortcut(map, backPath, turns, cursor, shortcut).has_value();
        });
        cursor += taken == SHORTCUTS.end() ? 1 : taken->span;
    }
}

void AStar::redresserToutSANSCASES(const Grid& map, GridCells& backPath) const {
    constexpr std::array<Shortcut, 9> SHORTCUTS{
        {{4, 0, 0}, {4, 1, 0}, {4, 1, 1}, {3, 0, 0}, {3, 1, 0}, {3, 1, 1}, {2, 0, 0}, {2, 1, 0}, {2, 1, 1}}};
    const std::vector<int> turns = createTabTournants(backPath);
    std::vector<bool> kept(backPath.size());
    for (const int turn : turns) kept[turn] = true;

    // Once a cursor finds no shortcut, those that shift one end only are skipped until one that
    // shifts both has succeeded.
    bool isLoneShiftWorthIt = true;
    for (std::size_t cursor = 0; cursor + 2 < turns.size();) {
        std::optional<Replaced> replaced;
        const auto* taken = std::ranges::find_if(SHORTCUTS, [&](Shortcut shortcut) {
            if (shortcut.startShift != shortcut.endShift && !isLoneShiftWorthIt) return false;
            replaced = tryShortcut(map, backPath, turns, cursor, shortcut);
            return replaced.has_value();
        });
        if (!replaced) {
            ++cursor;
            isLoneShiftWorthIt = false;
            continue;
        }
        std::fill(kept.begin() + replaced->first, kept.begin() + replaced->last + 1, false);
        // With a shifted end the line stops one turn earlier, so {4, 1, 1} advances by 3 and the
        // next try can start from the line's own end.
        cursor += taken->span - taken->endShift;
        if (taken->endShift == 1) isLoneShiftWorthIt = true;
    }

    // Corners are gathered only now, because erasing cells during the loop would invalidate the
    // indexes in turns. The path's two ends are never inside a replaced stretch, so they remain.
    GridCells corners;
    for (std::size_t index = 0; index < backPath.size(); ++index) {
        if (kept[index]) corners.push_back(backPath[index]);
    }
    backPath = std::move(corners);
}

}  // namespace ostrel
