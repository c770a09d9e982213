/*
 * Ties the sub-fields to the map cells that show them, and handles the truck that carries their
 * beets. Cells are first added one by one, then initAllField checks that they form a full square
 * and binds each to its sub-field. From then on a cell's place in the sorted list is its row times
 * the width plus its column, the same order as the sub-fields. Cells and truck are held weakly, so
 * each use first checks that they still exist.
 */
#include "vostrane/model/FieldMgr.h"
#include "vostrane/model/Profile.h"

namespace vostrane {

void FieldMgr::addSubFieldCell(const std::shared_ptr<FieldCell>& cell) {
    _cells.push_back({cell->diagonalPosition(), cell});
    // Sorting by y, then x, gives row-major order. A cell's index can still shift until the last
    // one is added.
    std::ranges::sort(_cells, {}, [](const BoundCell& bound) { return std::pair(bound.position.y, bound.position.x); });
}

void FieldMgr::initAllField() {
    const auto isInPlace = [this](const std::shared_ptr<FieldDatas>& field) {
        const auto cell = getCellFieldAtIJ(field->i(), field->j());
        const Point offset{static_cast<double>(field->j()), static_cast<double>(field->i())};
        // Column goes with x and row with y: sub-field (2, 3) must lie at the first cell's
        // position plus (3, 2).
        return cell && cell->diagonalPosition() == _cells.front().position + offset;
    };
    if (_cells.size() != NB_FIELDS || !std::ranges::all_of(_fields, isInPlace)) {
        throw Error("the level's {} field cells do not form a block of {} x {}", _cells.size(), NB_WIDHT_FIELD,
                    NB_WIDHT_FIELD);
    }

    for (const auto& field : _fields) {
        getCellFieldAtIJ(field->i(), field->j())->initialize(field);
        _game.profile().achievements().launchStepAvailable(field->step());
    }
}

void FieldMgr::reload(const Xml& field) {
    // initialize clears the bindings, so they are saved and put back. A copy, unlike a move,
    // leaves them in place if parsing throws.
    std::vector<BoundCell> cells = _cells;
    initialize(field);
    _cells = std::move(cells);
    _pendingOrders.clear();

    for (const auto& each : _fields) {
        if (const auto cell = getCellFieldAtIJ(each->i(), each->j())) {
            tellView("view: field cell", [&] { cell->initialize(each); });
        }
        redraw(*each, true);
    }
    // The old truck goes first, since spawning a new one overwrites the only handle to it.
    dismissTruck();
    launchDisplay();
}

std::shared_ptr<FieldCell> FieldMgr::getCellFieldAtIJ(int i, int j) const {
    // Only the combined number is tested, so j must be in range: in a farm 6 wide, (0, 6) would
    // give the cell of (1, 0).
    const std::int64_t number = std::int64_t{i} * NB_WIDHT_FIELD + j;
    if (number < 0 || number >= std::ssize(_cells)) return nullptr;
    return _cells[static_cast<std::size_t>(number)].cell.lock();
}

std::vector<std::shared_ptr<FieldCell>> FieldMgr::getAllProgressField(bool sort) const {
    Fields running;
    // Copied from last to first; the stable sort keeps that order between equal progress, with the
    // most advanced in front.
    std::copy_if(_fields.rbegin(), _fields.rend(), std::back_inserter(running), std::mem_fn(&FieldDatas::inProgress));
    if (sort) std::ranges::stable_sort(running, std::greater(), &FieldDatas::progress);

    std::vector<std::shared_ptr<FieldCell>> cells;
    for (const auto& field : running) {
        if (auto cell = getCellFieldAtIJ(field->i(), field->j())) cells.push_back(std::move(cell));
    }
    return cells;
}

void FieldMgr::redraw(const FieldDatas& field, bool force) const {
    if (const auto cell = getCellFieldAtIJ(field.i(), field.j()))
        tellView("view: field cell", [&] { cell->update(force); });
}

void FieldMgr::launchDisplay() {
    for (const auto& field : _fields) {
        if (isTransporting(*field)) spawnTruck(*field);
    }
}

void FieldMgr::spawnTruck(const FieldDatas& field) {
    const auto factory = _game.getGame().getFactories().getFactoryIJ(destinationOf(field));
    if (!factory || _cells.size() != NB_FIELDS) return;
    _truck = _game.profile().mapViews().spawnTruck(parkPoint(field.i(), field.j()), *factory);
}

void FieldMgr::updateTruck() {
    if (const auto truck = _truck.lock()) tellView("view: truck", [&] { truck->askUpdateAsset(); });
}

void FieldMgr::dismissTruck() {
    // The handle is emptied before the view is called, so a second call does nothing.
    if (const auto truck = std::exchange(_truck, {}).lock()) tellView("view: truck", [&] { truck->askDestroy(); });
}

/// One step outside the farm, beyond the edge nearest to the sub-field; a tie goes to the side.
Point FieldMgr::parkPoint(int i, int j) const {
    const auto toEdge = [](int index) { return std::min(index, NB_WIDHT_FIELD - 1 - index); };
    const auto outside = [](int index) { return index < NB_WIDHT_FIELD / 2 ? -1.0 : NB_WIDHT_FIELD; };
    // In a farm 6 wide, (0, 3) is nearest to the top and gives the offset (3, -1); (1, 4) is a tie
    // and gives (6, 1).
    const Point offset =
        toEdge(i) < toEdge(j) ? Point{static_cast<double>(j), outside(i)} : Point{outside(j), static_cast<double>(i)};
    return _cells.front().position + offset;
}

}  // namespace vostrane
