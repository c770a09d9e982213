/// A player's inventory: vehicles, stock and factories.
#pragma once

#include "vostrane/model/Factories.h"
#include "vostrane/model/StockMgr.h"
#include "vostrane/model/Vehicles.h"

namespace vostrane {

class GameProfileMgr {
public:
    GameProfileMgr(const SharedCatalogues& catalogues, GameMgr& game);

    void initialize(const Xml& inventory);
    void refresh(const Xml& inventory);
    void writeTo(Xml inventory) const;

    StockMgr& getStock() { return _stock; }
    const StockMgr& getStock() const { return _stock; }
    Vehicles& getVehicles() { return _vehicles; }
    const Vehicles& getVehicles() const { return _vehicles; }
    Factories& getFactories() { return _factories; }
    const Factories& getFactories() const { return _factories; }

    /// The factories only work during a mission.
    void interpolate(ServerTime to);

    /// Empties the stock of its products and the factories of their output.
    void reset(ServerTime from);
    void startMission(ServerTime time) { _factories.startMission(time); }
    void jumpTime(int seconds) { _factories.jumpTime(seconds); }

private:
    GameMgr& _game;
    Vehicles _vehicles;
    StockMgr _stock;
    Factories _factories;
};

}  // namespace vostrane
