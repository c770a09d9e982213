/*
 * Runs the farm's clock: interpolate brings every sub-field up to a given time by finishing steps
 * in the order of their ends and launching the orders that are due. Steps compete for vehicles,
 * and the set of those in use decides which order may start. A finished transport delivers to its
 * factory, and an automatic step is ordered at the very moment the previous one ended. Sub-fields
 * are kept row by row, and everything that finds one by its index relies on that order.
 */
#include "vostrane/model/FieldMgr.h"

#include "platform/core/Json.h"
#include "vostrane/model/Profile.h"

namespace vostrane {
namespace {

constexpr auto WIDTH = static_cast<std::size_t>(FieldMgr::NB_WIDHT_FIELD);

Value toRows(const FieldMgr::Fields& fields, Value (FieldDatas::*form)() const) {
    Value::List rows(WIDTH);
    // The index divided by the width is the row, so the fields must already be in row-major order.
    for (std::size_t index = 0; index < fields.size(); ++index) rows[index / WIDTH].push((*fields[index].*form)());
    return rows;
}

/// Every second level adds the step's experience once more.
int xpAtLevel(int xp, int level) {
    // An xp of 10 stays 10 at level 1, is 20 at levels 2 and 3, and 30 at levels 4 and 5.
    return saturate(std::int64_t{xp} * (level / 2 + 1));
}

}  // namespace

// The references point into `rows`, which must therefore outlive the result.
std::vector<std::reference_wrapper<const Value>> FieldMgr::readGrid(const Value& rows, std::string_view what) {
    const auto isLine = [](const Value& value) { return value.isList() && value.size() == WIDTH; };
    if (!isLine(rows) || !std::ranges::all_of(rows.asList(), isLine)) {
        throw Error("{} is not {} rows of {} sub-fields", what, WIDTH, WIDTH);
    }
    std::vector<std::reference_wrapper<const Value>> objects;
    for (const Value& row : rows.asList()) objects.insert(objects.end(), row.asList().begin(), row.asList().end());
    return objects;
}

void FieldMgr::initialize(const Xml& field) {
    const std::string what = field.where() + ": the farm";
    // Built aside and moved in once every sub-field has passed, so a malformed farm leaves the
    // current one in place.
    Fields fields;
    const Value rows = parseJson(field.text(), what);
    for (const Value& object : readGrid(rows, what)) {
        const auto index = static_cast<int>(fields.size());
        FieldDatas& datas = *fields.emplace_back(std::make_shared<FieldDatas>(_catalogues));
        datas.initialize(object);
        // getFieldDatas computes the index from i and j, so a sub-field stored elsewhere would be
        // handed out under the wrong coordinates.
        if (datas.i() != index / NB_WIDHT_FIELD || datas.j() != index % NB_WIDHT_FIELD) {
            throw Error("{} has sub-field {} out of its place", what, datas.id());
        }
    }
    _fields = std::move(fields);
    _counter = toInt32(field.attribute("counter"));
    // The old cells are bound to the sub-fields just replaced.
    _cells.clear();
}

void FieldMgr::writeTo(Xml field) const {
    field.setAttribute("counter", _counter).setText(toJson(toRows(_fields, &FieldDatas::toStoredObject)));
}

Value FieldMgr::toObject() const {
    return Value::map({{"map", toRows(_fields, &FieldDatas::toObject)}});
}

bool FieldMgr::contains(int i, int j) {
    return i >= 0 && i < NB_WIDHT_FIELD && j >= 0 && j < NB_WIDHT_FIELD;
}

const std::shared_ptr<FieldDatas>& FieldMgr::getFieldDatas(int i, int j) const {
    // Checked separately because the index alone cannot tell: in a farm 6 wide, (0, 6) would land
    // on (1, 0).
    if (!contains(i, j)) throw Error("the farm has no sub-field ({}, {})", i, j);
    return _fields.at(static_cast<std::size_t>(i) * WIDTH + static_cast<std::size_t>(j));
}

std::vector<ServerTime> FieldMgr::interpolate(ServerTime to) {
    const Vehicles& vehicles = _game.getGame().getVehicles();
    std::set<const FieldDatas*> changed;

    // Rebuilt from the running steps each time, so it also follows changes made by fix or reload.
    _vehiclesInUse.clear();
    for (const auto& field : _fields) {
        if (field->inProgress()) {
            for (std::string& id : vehicles.getIds(field->step())) _vehiclesInUse.insert(std::move(id));
        } else if (field->askDeprecated(to)) {
            _game.profile().achievements().newFieldDeprecated();
            changed.insert(field.get());
        }
    }
    launchAt(to);
    if (firstEnd()) _game.profile().mapViews().checkRunning();

    std::vector<ServerTime> ends;
    finishStepsUntil(to, changed, ends);
    // The orders of `to` were launched while the steps that ended before it still held their vehicles: those that
    // waited for one of them start now, and not a call later.
    launchAt(to);
    // A step launched just now may have no duration and end at `to` as well, so it is finished in
    // the same call.
    finishStepsUntil(to, changed, ends);

    for (const auto& field : _fields) {
        if (field->inProgress()) field->updateProgress(to, vehicles);
        if (field->inProgress() || changed.contains(field.get())) redraw(*field, false);
    }
    return ends;
}

// Steps end in the order of time, so that a vehicle is never handed on before it is really free.
void FieldMgr::finishStepsUntil(ServerTime to, std::set<const FieldDatas*>& changed, std::vector<ServerTime>& ends) {
    // The first end is looked up again on each pass, since launchAt may have started a step that
    // ends before the others. With `to` at 500, a step that ends at 100 and is followed by an
    // automatic one of 50 seconds yields the ends 100 and 150, provided its vehicles are free.
    for (auto end = firstEnd(); end && *end <= to; end = firstEnd()) {
        for (const auto& field : _fields) {
            if (!field->inProgress() || field->end() != *end) continue;
            finishStep(*field);
            changed.insert(field.get());
            ends.push_back(*end);
        }
        // Comes after all steps with this end are finished, so that every vehicle they held is
        // free. Launching at the end, not at `to`, keeps the result independent of how late the
        // call comes.
        launchAt(*end);
    }
}

std::optional<ServerTime> FieldMgr::firstEnd() const {
    std::optional<ServerTime> first;
    for (const auto& field : _fields) {
        if (field->inProgress() && (!first || field->end() < *first)) first = field->end();
    }
    return first;
}

std::optional<ServerTime> FieldMgr::nextEventAfter(ServerTime time) const {
    std::optional<ServerTime> next;
    for (const auto& field : _fields) {
        // An idle sub-field without an order has a click of 0, which is not after any real time.
        const ServerTime event = field->inProgress() ? field->end() : field->click();
        if (event > time && (!next || event < *next)) next = event;
    }
    return next;
}

void FieldMgr::launchAt(ServerTime time) {
    std::vector<FieldDatas*> due;
    for (const auto& field : _fields) {
        if (field->isValidated(time)) due.push_back(field.get());
    }
    // Orders get their vehicles in the order of their counters; equal counters, such as the 1 of
    // automatic steps, keep the order of the grid.
    std::ranges::stable_sort(due, {}, &FieldDatas::counter);

    AchievementRules& achievements = _game.profile().achievements();
    for (FieldDatas* field : due) {
        const auto needed = _game.getGame().getVehicles().getIds(field->step());
        // One missing vehicle is enough to hold the order back. It stays validated, so the next
        // launchAt tries it again.
        if (std::ranges::any_of(needed, [this](const std::string& id) { return _vehiclesInUse.contains(id); })) {
            achievements.launchStepActive(field->step());
            achievements.waitingField();
        } else {
            // Reserved at once, so that a later order in this same loop cannot take the same
            // vehicle.
            _vehiclesInUse.insert(needed.begin(), needed.end());
            launch(*field, time);
        }
    }
}

void FieldMgr::launch(FieldDatas& field, ServerTime time) {
    // Must come first: isTransporting is false until the start is set.
    field.launch(time, _game.getGame().getVehicles());
    _game.profile().achievements().launchStepActive(field.step());
    if (isTransporting(field)) spawnTruck(field);

    const int xp = xpAtLevel(field.xpStep(), _game.level());
    _game.addXp(xp);
    if (const auto cell = getCellFieldAtIJ(field.i(), field.j())) _game.profile().mapViews().displayXp(cell, xp);
}

void FieldMgr::finishStep(FieldDatas& field) {
    GameProfileMgr& inventory = _game.getGame();
    // Vehicles are released and beets delivered before nextStep, which changes the step, clears
    // the start and, at the end of the cycle, drops the seed, fertiliser and factory chosen.
    for (const std::string& id : inventory.getVehicles().getIds(field.step())) _vehiclesInUse.erase(id);

    if (isTransporting(field)) {
        inventory.getFactories().addBetteraves(destinationOf(field), field.engrais(), field.semence(), field.end());
        dismissTruck();
    }
    field.nextStep();
    _game.profile().achievements().launchStepAvailable(field.step());
    // field.step() is already the new step here, while field.end() is still the end of the old
    // one, so the automatic step follows without a gap.
    if (_catalogues->steps.isStepAutomatic(field.step())) field.automaticClick(field.end());
}

bool FieldMgr::isTransporting(const FieldDatas& field) const {
    return field.inProgress() && _catalogues->steps.isStepTransport(field.step());
}

std::string_view FieldMgr::destinationOf(const FieldDatas& field) {
    // The view may point into the field's own choice, so it must be used before that choice
    // changes.
    return field.factoryTarget().empty() ? Factory::TYPE_SUCRE : field.factoryTarget();
}

void FieldMgr::startMission(ServerTime time) {
    for (const auto& field : _fields) field->startMission(time);
}

// Clears nothing: it only records when the farm froze, for startMission and farmTime to work from.
void FieldMgr::reset(ServerTime time) {
    for (const auto& field : _fields) field->resetProgress(time);
}

void FieldMgr::fix(const std::vector<FieldState>& states) {
    for (std::size_t index = 0; index < _fields.size(); ++index) {
        // States are matched by position, so they must come in the farm's row-major order; too
        // short a list throws.
        _fields[index]->fix(states.at(index));
        redraw(*_fields[index], false);
    }
    if (std::ranges::none_of(_fields, [this](const auto& field) { return isTransporting(*field); })) dismissTruck();
}

// Between missions the farm stands still, so new vehicles must act from the moment it froze. For a
// step ending at 500 and frozen at 460, a purchase at 900 would otherwise find nothing left to
// shorten.
ServerTime FieldMgr::farmTime(const FieldDatas& field, ServerTime time) const {
    const bool isFrozen = !_game.getMissionMgr().hasActiveMission() && field.state().reset > 0;
    return isFrozen ? field.state().reset : time;
}

void FieldMgr::onBuyVehicles(ServerTime time) {
    for (const auto& field : _fields) field->onUpdateVehicles(_game.getGame().getVehicles(), farmTime(*field, time));
    for (const BoundCell& bound : _cells) {
        if (const auto cell = bound.cell.lock()) tellView("view: field cell", [&] { cell->updateTractor(); });
    }
}

void FieldMgr::jumpTime(int seconds) {
    for (const auto& field : _fields) field->jumpTime(seconds);
}

}  // namespace vostrane
