/// A player's three factories, and the test of whether they have won or lost the mission.
#pragma once

#include "vostrane/model/Factory.h"
#include "vostrane/model/MapViews.h"

namespace vostrane {

class MissionDatasWon;

/// Factories are named by their type, "factory_sucre", "factory_E10" or "factory_E85"; another name throws.
class Factories {
public:
    Factories(const SharedCatalogues& catalogues, GameMgr& game);

    void initialize(const Xml& factories);
    void refresh(const Xml& factories);

    /// As `initialize`, for factories that are on the map.
    void reload(const Xml& factories);

    void writeTo(Xml factories) const;
    Value toObject() const;

    const Factory& getFactory(Product product) const { return *_factories[product]; }
    double getProductedSugar() const { return _factories.sugar->getProduct(); }
    double getProductedE10() const { return _factories.E10->getProduct(); }
    double getProductedE85() const { return _factories.E85->getProduct(); }

    /// Produces up to `to`, then ends the active mission when it is won or its time is up.
    void interpolate(ServerTime to);

    /// Whether `interpolate(to)` would win the active mission.
    bool wouldWinAt(ServerTime to) const;

    /// Delivers the harvest of one sub-field, and counts it in the records.
    void addBetteraves(std::string_view type, std::string_view engrais, std::string_view semence, ServerTime time);
    void addGiftBetteraves(std::string_view type, double beets, ServerTime time);

    void upgradeFactory(const ItemDesc& item, ServerTime time);
    /// Back at the level below the item's, with what was made left as it is.
    void takeBackUpgrade(const ItemDesc& item);

    void addFactoryCell(const std::shared_ptr<FactoryCell>& cell, std::string_view type);
    void initFactoriesCells();

    /// In diagonal coordinates; empty without a map.
    std::optional<Point> getFactoryIJ(std::string_view type) const;

    void fix(const PerProduct<std::optional<FactoryQueue>>& queues);
    void reset(ServerTime from);
    void startMission(ServerTime time);
    void jumpTime(int seconds);

private:
    std::shared_ptr<MissionDatasWon> testWin(ServerTime now);

    SharedCatalogues _catalogues;
    GameMgr& _game;
    PerProduct<std::shared_ptr<Factory>> _factories;
    PerProduct<std::weak_ptr<FactoryCell>> _cells;
};

}  // namespace vostrane
