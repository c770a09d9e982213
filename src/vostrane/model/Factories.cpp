/*
 * Runs the three factories side by side and decides when their combined output ends a mission.
 * Calls that name a factory type are resolved to a product, which indexes both the factories and
 * their map cells; the rest loop over all products. Advancing time produces first, then tests for
 * a win, then for the time limit. Cells are held weakly, so the factories work with or without a
 * map.
 */
#include "vostrane/model/Factories.h"

#include <cmath>

#include "platform/core/Error.h"
#include "vostrane/model/GameMgr.h"

namespace vostrane {
namespace {

Product requireFactory(std::string_view type) {
    const auto product = productOfFactory(type);
    // Callers resolve the type before changing anything, so an unknown name leaves records and
    // factories as they were.
    if (!product) throw Error("there is no factory \"{}\"", type);
    return *product;
}

/// An item that says nothing of the harvest leaves it as it is.
double yieldOf(const ItemsMgr& items, std::string_view id) {
    const double yield = items.getEffects(id).product;
    // A non-finite product effect means the item sets no yield, and counts as a factor of 1.
    return std::isfinite(yield) ? yield : 1;
}

}  // namespace

// The factories are listed in the order sugar, E10, E85, which must match the fields of
// PerProduct. The game is kept by reference and must outlive this object.
Factories::Factories(const SharedCatalogues& catalogues, GameMgr& game)
    : _catalogues(catalogues),
      _game(game),
      _factories{std::make_shared<FactorySucre>(catalogues), std::make_shared<FactoryE10>(catalogues),
                 std::make_shared<FactoryE85>(catalogues)} {}

void Factories::initialize(const Xml& factories) {
    for (const Product product : PRODUCTS)
        _factories[product]->initialize(factories.requireChild(namesOf(product).key));
    // Forgets the cells of the previous map; they have to be added again, unless reload puts them
    // back.
    _cells = {};
}

// Unlike initialize, this keeps the registered cells.
void Factories::refresh(const Xml& factories) {
    for (const Product product : PRODUCTS) _factories[product]->refresh(factories.requireChild(namesOf(product).key));
}

void Factories::reload(const Xml& factories) {
    // The copy is taken first because initialize clears the cells. They are then restored and
    // given their factories again.
    const auto cells = _cells;
    initialize(factories);
    _cells = cells;
    initFactoriesCells();
}

void Factories::writeTo(Xml factories) const {
    // Uses the same key that initialize and refresh require, so what is written can be read back.
    for (const Product product : PRODUCTS) _factories[product]->writeTo(factories.append(namesOf(product).key));
}

Value Factories::toObject() const {
    Value object;
    // Keyed by factory type, not by the key used in the XML.
    for (const Product product : PRODUCTS) object.set(namesOf(product).factoryType, _factories[product]->toObject());
    return object;
}

void Factories::interpolate(ServerTime to) {
    for (const Product product : PRODUCTS) _factories[product]->interpolate(to, _game);

    // The win is tested before the time limit, so goals met by the time the limit is reached still
    // count as a win.
    if (auto won = testWin(to)) {
        _game.onWinMission(std::move(won));
    } else if (to >= _game.getMissionMgr().getMaxTime()) {
        _game.onFailMission(false);
    }
}

bool Factories::wouldWinAt(ServerTime to) const {
    const MissionGoals goals = _game.getMissionMgr().getCurrentGoals();
    // Asks about the same goals as testWin, an absent one being 0, but corrects no factory and
    // ends no mission.
    return std::ranges::all_of(PRODUCTS, [&](Product product) {
        return _factories[product]->wouldReach(goals[product].value_or(0), to, _game);
    });
}

// Returns null while a goal is unmet. On a win it also changes state: the factories are corrected
// to the end time and the mission is validated.
std::shared_ptr<MissionDatasWon> Factories::testWin(ServerTime now) {
    MissionsMgr& missions = _game.getMissionMgr();
    const MissionGoals goals = missions.getCurrentGoals();

    ServerTime end = missions.getCurrentMission()->getStart();
    for (const Product product : PRODUCTS) {
        const double goal = goals[product].value_or(0);
        const ServerTime finish = _factories[product]->getTimeFinishMission(goal, _game);
        // A finish of 0 means not reached. Returning here, before the correction loop, leaves the
        // factories untouched when there is no win.
        if (finish == 0) return nullptr;
        // The mission ends when its slowest goal is met, but no later than now. With a start of
        // 100, finishes of 150 and 180 and now at 170, the end is 170. Products without a goal
        // don't move it.
        if (goal > 0) end = std::max(end, std::min(finish, now));
    }

    Quantities surplus;
    for (const Product product : PRODUCTS) {
        _factories[product]->correct(end);
        // The end is cut to a whole second, so the correction can take a little more than the surplus.
        surplus[product] = std::max(0.0, _game.getTotal(product) - goals[product].value_or(0));
    }
    auto won = missions.validMission(end);
    won->setOffsets(surplus);
    return won;
}

void Factories::addBetteraves(std::string_view type, std::string_view engrais, std::string_view semence,
                              ServerTime time) {
    Factory& factory = *_factories[requireFactory(type)];
    const ItemsMgr& items = _catalogues->items;
    // The two yields are averaged. With a maximum of 40, a fertiliser at 1.5 and a seed that sets
    // no yield, the harvest is 40 * (1.5 + 1) / 2 = 50.
    const double beets =
        _catalogues->params.MAX_BETTERAVES_BY_SUB_FIELDS * (yieldOf(items, engrais) + yieldOf(items, semence)) / 2;

    _game.addProduct(ProfileRecords::PRODUCT_BETTERAVES, beets);
    _game.addField();
    factory.addBetteraves(time, beets);
}

void Factories::addGiftBetteraves(std::string_view type, double beets, ServerTime time) {
    // A gift goes straight to the factory, without counting as a product or a field in the game's
    // records.
    _factories[requireFactory(type)]->addBetteraves(time, beets);
}

void Factories::upgradeFactory(const ItemDesc& item, ServerTime time) {
    const Product product = requireFactory(item.type);
    _factories[product]->askUpgrade(item.upgrade, time, _game);
    // The cell is told after the factory has taken the request, and skipped if it no longer
    // exists.
    if (const auto cell = _cells[product].lock()) tellView("view: factory cell", [&] { cell->update(true); });
}

void Factories::takeBackUpgrade(const ItemDesc& item) {
    _factories[requireFactory(item.type)]->takeBackUpgrade();
}

void Factories::addFactoryCell(const std::shared_ptr<FactoryCell>& cell, std::string_view type) {
    // Held weakly, so the map must keep the cell alive. A second cell for the same product
    // replaces the first.
    _cells[requireFactory(type)] = cell;
}

void Factories::initFactoriesCells() {
    for (const Product product : PRODUCTS) {
        if (const auto cell = _cells[product].lock()) {
            tellView("view: factory cell", [&] { cell->initialize(_factories[product]); });
        }
    }
}

std::optional<Point> Factories::getFactoryIJ(std::string_view type) const {
    const auto cell = _cells[requireFactory(type)].lock();
    return cell ? std::optional(cell->diagonalPosition()) : std::nullopt;
}

void Factories::fix(const PerProduct<std::optional<FactoryQueue>>& queues) {
    for (const Product product : PRODUCTS) {
        // Products without a queue are left as they are.
        if (const auto& queue = queues[product]) _factories[product]->fix(*queue);
    }
}

void Factories::reset(ServerTime from) {
    for (const Product product : PRODUCTS) _factories[product]->reset(from);
}

void Factories::startMission(ServerTime time) {
    for (const Product product : PRODUCTS) _factories[product]->startMission(time);
}

void Factories::jumpTime(int seconds) {
    for (const Product product : PRODUCTS) _factories[product]->jumpTime(seconds);
}

}  // namespace vostrane
