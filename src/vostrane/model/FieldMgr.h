/// The farm: 6 x 6 sub-fields that take orders and share the vehicles.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/Callback.h"
#include "vostrane/model/FieldDatas.h"
#include "vostrane/model/MapViews.h"

namespace vostrane {

class GameMgr;

/// An order for the current step of the sub-field in row `i` and column `j`.
struct FieldOrder {
    int i = 0;
    int j = 0;
    FieldChoiceDatas choice;
    /// Start the cycle of a deprecated sub-field again.
    bool reset = false;
};

/// FieldMgr.cpp holds the passing of time, FieldOrders.cpp the orders, FieldCells.cpp the ties to the map.
class FieldMgr : public Object {
public:
    static constexpr int NB_WIDHT_FIELD = 6;
    static constexpr std::size_t NB_FIELDS = std::size_t{NB_WIDHT_FIELD} * NB_WIDHT_FIELD;

    /// Row by row.
    using Fields = std::vector<std::shared_ptr<FieldDatas>>;

    FieldMgr(SharedCatalogues catalogues, GameMgr& game) : _catalogues(std::move(catalogues)), _game(game) {}

    /// The objects of a list of 6 rows of 6, row by row, as they lie in `rows`. Throws an Error that names `what` for
    /// any other shape.
    static std::vector<std::reference_wrapper<const Value>> readGrid(const Value& rows, std::string_view what);

    /// From the farm's element of the profile document. Throws when that is malformed.
    void initialize(const Xml& field);
    void writeTo(Xml field) const;

    /// As `initialize`, for a farm that is on the map: its cells show the new sub-fields, and no order is pending.
    void reload(const Xml& field);

    /// As the server's answers carry it: a record whose "map" holds the rows.
    Value toObject() const;

    static bool contains(int i, int j);

    /// Throws outside the farm.
    const std::shared_ptr<FieldDatas>& getFieldDatas(int i, int j) const;
    const Fields& getAllFieldDatas() const { return _fields; }

    /// Ends and starts steps up to `to`, and answers the times at which steps ended, in order.
    std::vector<ServerTime> interpolate(ServerTime to);

    /// The first second after `time` at which a step ends or an order falls due.
    std::optional<ServerTime> nextEventAfter(ServerTime time) const;

    void startMission(ServerTime time);
    void reset(ServerTime time);
    void fix(const std::vector<FieldState>& states);
    void onBuyVehicles(ServerTime time);
    void jumpTime(int seconds);

    /// The player's order: applied at once, sent to the server, and undone unless the server confirms it.
    void nextStep(int i, int j, const FieldChoiceDatas& choice, bool reset = false);

    /// Undoes the player's orders that still await their answer.
    void undoFieldStep();

    /// The second of the earliest order that awaits its answer, if any.
    std::optional<ServerTime> firstAwaitedOrder() const;

    /// The autopilot: gives one order for the player, if there is one to give.
    void askNewAction();

    /// Why the rules forbid an order at `time`, if they do. A sub-field within `leeway` seconds of its deprecation
    /// may be ordered with a reset or without.
    std::optional<std::string> checkOrder(const FieldOrder& order, ServerTime time, int leeway = 0) const;

    /// The server's side of an order: applies and confirms it, and answers its counter.
    int acceptOrder(const FieldOrder& order, ServerTime time);

    void addSubFieldCell(const std::shared_ptr<FieldCell>& cell);

    /// Hands each cell its sub-field. Throws unless the cells form a block of 6 x 6.
    void initAllField();
    std::shared_ptr<FieldCell> getCellFieldAtIJ(int i, int j) const;

    /// The cells whose step is running, the most advanced first; unsorted, the last cell first.
    std::vector<std::shared_ptr<FieldCell>> getAllProgressField(bool sort = true) const;

    /// Puts the truck of a running transport on the road.
    void launchDisplay();
    void updateTruck();

private:
    /// What it takes to undo an order.
    struct PendingOrder {
        FieldOrder order;
        ServerTime time;
        FieldState before;
        /// Item id and quantity.
        std::vector<std::pair<std::string, double>> taken;
    };

    struct BoundCell {
        Point position;
        std::weak_ptr<FieldCell> cell;
    };

    void launchAt(ServerTime time);
    void finishStepsUntil(ServerTime to, std::set<const FieldDatas*>& changed, std::vector<ServerTime>& ends);
    void launch(FieldDatas& field, ServerTime time);
    void finishStep(FieldDatas& field);
    std::optional<ServerTime> firstEnd() const;
    bool isTransporting(const FieldDatas& field) const;

    /// The factory chosen for the beets; rather than lose them, the sugar factory when none was.
    static std::string_view destinationOf(const FieldDatas& field);

    /// `time`, except between missions, when the farm stands at the end of the last one.
    ServerTime farmTime(const FieldDatas& field, ServerTime time) const;

    PendingOrder applyOrder(const FieldOrder& order, ServerTime time);
    void onOrderAnswer(const std::shared_ptr<PendingOrder>& pending, const Value& answer);
    void undo(const PendingOrder& pending);
    void topUpStockToGoals();
    std::optional<std::string> checkChoice(const FieldChoiceDatas& choice, int step) const;
    std::optional<FieldChoiceDatas> automaticChoice(const FieldDatas& field, std::size_t number) const;

    void redraw(const FieldDatas& field, bool force) const;
    void spawnTruck(const FieldDatas& field);
    void dismissTruck();
    Point parkPoint(int i, int j) const;

    SharedCatalogues _catalogues;
    GameMgr& _game;
    Fields _fields;
    /// The number of the last order that the server confirmed.
    int _counter = 0;
    std::set<std::string> _vehiclesInUse;
    std::vector<std::shared_ptr<PendingOrder>> _pendingOrders;
    std::vector<BoundCell> _cells;
    std::weak_ptr<FarmTruck> _truck;
};

}  // namespace vostrane
