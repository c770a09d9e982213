/*
 * Stores the cells of the town by position, fills them from a level and decides which of them have
 * their sprites on the layers. Positions come as ij and are turned into diagonal coordinates a and
 * b for the level's bounds and its repetition along a. `_cells` owns the cells in key order and
 * `_cellIndex` finds the same ones quickly; `findOrMakeCell` fills both. When the view scrolls,
 * `moveClipWindow` clips cells out and in by the difference between two windows. `setDim` has to
 * come first, since the bounds, the wrapping and the camera rest on its corners.
 */
#include <cmath>

#include "platform/core/Convert.h"
#include "platform/core/Log.h"
#include "vostrane/map/CellDalleFactory.h"
#include "vostrane/map/CellDalleField.h"
#include "vostrane/map/DalleBase.h"
#include "vostrane/map/DalleDecor.h"
#include "vostrane/map/LevelFile.h"
#include "vostrane/map/SpritesMgr.h"
#include "vostrane/map/TileIds.h"

namespace vostrane {
namespace {

/// The clipping repeats after this many level widths, so that what lies beside the level is ice and not its far side.
constexpr int CLIP_PERIOD = 10;

Point shiftedAlongA(Point ij, double shift) {
    return ij + CellDalle::ijDiag2ij({shift, 0});
}

// Decides by the ground's id alone. Cells of this kind are clipped in with the whole level and may
// leave with the window.
bool hasOrdinaryGround(const CellDalle& cell) {
    return tile_id::containsAny(cell.baseAssetId(), {"dalleBase", "dalleDecorConstruction"});
}

}  // namespace

void SpritesMgr::setDim(Point topLeft, Point bottomRight, Point startCentre) {
    _topLeft = topLeft;
    _bottomRight = bottomRight;
    _initXYView = startCentre;
    // Made anew because its limits come from the same corners.
    _camera = MapCamera(topLeft, bottomRight);
}

int SpritesMgr::diagMapWidth() const {
    // Both corners belong to the level, hence the 1: columns 0 to 99 make a width of 100.
    return toInt32(_bottomRight.x - _topLeft.x + 1);
}

int SpritesMgr::diagMapHeight() const {
    return toInt32(_bottomRight.y - _topLeft.y + 1);
}

// Tests a as it stands, without wrapping it, so a position one level width further on is outside.
bool SpritesMgr::isInLevel(Point ij) const {
    const auto [a, b] = CellDalle::ij2ijDiag(ij);
    return a >= _topLeft.x && a <= _bottomRight.x && b >= _topLeft.y && b <= _bottomRight.y;
}

double SpritesMgr::wrapShift(Point ij, int period) const {
    // Rounding down rather than towards zero keeps positions left of the level right. With the
    // left edge at 0 and a period of 100, a = 250 gives 200 and leaves 50, while a = -1 gives -100
    // and leaves 99.
    return std::floor((CellDalle::ij2ijDiag(ij).x - _topLeft.x) / period) * period;
}

int SpritesMgr::cycleIJ(Point& ij) const {
    // Negated, as the caller gets what was added to a: with a width of 100, a = -1 becomes 99 and
    // the answer is 100.
    const double shift = -wrapShift(ij, diagMapWidth());
    ij = shiftedAlongA(ij, shift);
    return toInt32(shift);
}

// The store.

std::shared_ptr<CellDalle> SpritesMgr::findCell(Point ij) const {
    const std::shared_ptr<CellDalle>* found = _cellIndex.find(toInt32(ij.x), toInt32(ij.y));
    return found ? *found : nullptr;
}

// `Cell` counts only when the position has no cell yet; an existing one is returned whatever its
// class. The first call for a position thus settles the class for good.
template <class Cell>
const std::shared_ptr<CellDalle>& SpritesMgr::findOrMakeCell(Point ij) {
    const CellKey key{toInt32(ij.x), toInt32(ij.y)};
    if (const std::shared_ptr<CellDalle>* found = _cellIndex.find(key.first, key.second)) return *found;
    auto& cell = _cells[key];
    if (!cell) {
        cell = create<Cell>(key.first, key.second, *this);
        // Inserted together with the entry in `_cells`, so that the two stores hold the same
        // cells. Only `destroy` empties them.
        _cellIndex.insert(key.first, key.second, cell);
    }
    return cell;
}

std::shared_ptr<CellDalle> SpritesMgr::getCellAtIJ(Point ij) const {
    // Changes the local copy; the caller's position stays as it was.
    cycleIJ(ij);
    return findCell(ij);
}

std::shared_ptr<CellDalle> SpritesMgr::addDalleBase(const std::string& id, Point ij) {
    if (!isInLevel(ij)) {
        log::warning("ERROR : SpritesMgr::addDalle: coordonnées de dalle hors level design : {} : id = {} : on ignore ",
                     CellDalle::stringTraceIJ(ij), id);
        return nullptr;
    }
    // "Field" is tested first, so an id that contains both words makes a field cell.
    const auto& cell = tile_id::contains(id, "Field")     ? findOrMakeCell<CellDalleField>(ij)
                       : tile_id::contains(id, "Factory") ? findOrMakeCell<CellDalleFactory>(ij)
                                                          : findOrMakeCell(ij);
    cell->setBaseId(id);
    return cell;
}

std::shared_ptr<CellDalle> SpritesMgr::addDalleDecor(const std::string& id, Point ij) {
    const auto& cell = findOrMakeCell(ij);
    cell->setDecorId(id, true);
    return cell;
}

std::shared_ptr<CellDalle> SpritesMgr::cellForVariant(const std::string& id, Point ij,
                                                      std::string_view operation) const {
    auto cell = findCell(ij);
    if (!cell) {
        log::warning("ERROR : SpritesMgr::{}: aucune dalle en {} : variante {} ignorée", operation,
                     CellDalle::stringTraceIJ(ij), id);
    }
    return cell;
}

void SpritesMgr::setDalleBaseVar(const std::string& id, Point ij) {
    if (const auto cell = cellForVariant(id, ij, "setDalleBaseVar")) cell->setBaseVar(id);
}

void SpritesMgr::setDalleDecorVar(const std::string& id, Point ij) {
    if (const auto cell = cellForVariant(id, ij, "setDalleDecorVar")) cell->setDecorVar(id);
}

void SpritesMgr::addMeteo(const std::string& id, Point ij) {
    if (isInLevel(ij)) {
        findOrMakeCell(ij)->addMeteo(id);
    } else {
        log::warning("ERROR : SpritesMgr::addMeteo: coordonnées de météo hors level design : {} : id = {} : on ignore ",
                     CellDalle::stringTraceIJ(ij), id);
    }
}

void SpritesMgr::addMeteoRef(CellDalle& source, Point offset) {
    Point ij = source.ij() + offset;
    // An offset may lead over the left or right edge: one column left of the first lands in the
    // last. b is not wrapped, so the cell may lie above or below the level, and is then made
    // there.
    cycleIJ(ij);
    findOrMakeCell(ij)->addMeteoRef(source);
}

bool SpritesMgr::isBaseAbove(const CellDalle& cell, const CellDalle& other) const {
    if (cell.baseAssetId().empty() || other.baseAssetId().empty()) return false;
    const auto rank = _baseDepths.find(cell.baseAssetId());
    const auto otherRank = _baseDepths.find(other.baseAssetId());
    // Strictly greater, so two grounds of equal rank are not above each other, and neither is one
    // without a rank.
    return rank != _baseDepths.end() && otherRank != _baseDepths.end() && rank->second > otherRank->second;
}

// Clipping.

void SpritesMgr::moveClipWindow(const ClipWindow& window) {
    const ClipWindow old = std::exchange(_window, window);
    std::vector<std::shared_ptr<CellDalle>> leaving;
    old.forEachCellNotIn(window, [&](double i, double j) {
        if (auto cell = cellToClipOut({i, j})) leaving.push_back(std::move(cell));
    });
    // Leaving comes before entering. After a jump of a whole clip period the same cell can be in
    // both sets, and the other order would take away what had just been shown.
    clipOut(leaving);
    window.forEachCellNotIn(old, [this](double i, double j) { clipInCell({i, j}); });
}

void SpritesMgr::clipInCell(Point ij) {
    // With a width of 100 and the left edge at 0 the period is 1000 columns: a = 1030 shows the
    // cell of column 30, moved by 1000 columns, while a = 150 keeps its own cell beside the level.
    // Such cells are made here on first sight.
    const double shift = wrapShift(ij, CLIP_PERIOD * diagMapWidth());
    findOrMakeCell(shiftedAlongA(ij, -shift))->clipIn(CellDalle::ijDiag2xy({shift, 0}));
}

std::shared_ptr<CellDalle> SpritesMgr::cellToClipOut(Point ij) const {
    auto cell = findCell(shiftedAlongA(ij, -wrapShift(ij, CLIP_PERIOD * diagMapWidth())));
    // A cell with no ground may leave, as may one with ordinary ground. One with any other ground,
    // such as a road's, stays on its layers when the window moves on.
    return cell && (cell->baseAssetId().empty() || hasOrdinaryGround(*cell)) ? cell : nullptr;
}

void SpritesMgr::clipOut(const std::vector<std::shared_ptr<CellDalle>>& cells) {
    // Taken out of their layers first and together, so that each layer's list closes up once; each tile's own
    // leaving then finds it out already.
    std::vector<const DisplayObject*> sprites;
    for (const auto& cell : cells) {
        // A cell may lack its ground sprite, its decor or both.
        if (cell->base()) sprites.push_back(cell->base().get());
        if (cell->decor()) sprites.push_back(cell->decor().get());
    }
    removeFromLayers(sprites);
    for (const auto& cell : cells) cell->clipOut();
}

void SpritesMgr::clipInLevel() {
    for (const auto& [key, cell] : _cells) {
        // Clipped in without an offset, at the cell's own place, and wherever the window is. Cells
        // with no ground are passed over.
        if (hasOrdinaryGround(*cell) || tile_id::contains(cell->baseAssetId(), "dalleRoad")) cell->clipIn();
    }
}

// The level as a file.

void SpritesMgr::parseLvlD(const Xml& level) {
    const LevelFile file = LevelFile::read(level);
    // Needed before the cells, because `addDalleBase` refuses positions outside the bounds set
    // here.
    setDim(file.topLeft, file.bottomRight, file.startCentre);
    for (const LevelCell& cell : file.cells) {
        // The ground goes first, since its id picks the class of the cell; decor added first would
        // make a plain one.
        if (!cell.base.empty()) addDalleBase(cell.base, cell.position);
        if (!cell.decor.empty()) addDalleDecor(cell.decor, cell.position);
    }
}

std::string SpritesMgr::toXMLString() const {
    std::string text = fmt::format(
        "<lvld><dim><tl><i>{}</i><j>{}</j></tl><br><i>{}</i><j>{}</j></br><init><x>{}</x><y>{}</y></init></dim><cells>",
        _topLeft.x, _topLeft.y, _bottomRight.x, _bottomRight.y, _initXYView.x, _initXYView.y);
    // Goes through the cells by i, then j, including those that clipping has made. The start point
    // written above is the current `_initXYView`, which `keepStartClearOf` may have moved.
    for (const auto& [key, cell] : _cells) text += cell->toXMLString();
    return text + "</cells></lvld>";
}

int SpritesMgr::fromGroupStrToGroupIndex(std::string_view text) {
    // An empty text gives -1 without being parsed.
    return text.empty() ? -1 : toInt32(parseInt(text));
}

}  // namespace vostrane
