/// The engine's map role: the map's catalogue and layers, the town, and the context menu and texts over it, for
/// the interface and for the model.
#pragma once

#include <memory>

#include "vostrane/game/MapHost.h"
#include "vostrane/map/TownHost.h"
#include "vostrane/model/MapViewHost.h"

namespace vostrane {

class EnginePopups;
class MenuInGameMgr;
class StageHost;

class EngineMap final : public MapHost, public TownHost, public MapViewHost {
public:
    EngineMap(std::shared_ptr<AssetsMgr> assets, EnginePopups& popups, const StageHost& stage)
        : _assets(std::move(assets)), _popups(popups), _stage(stage) {}

    /// The town whose parsing has begun. The engine owns it, as one of its layers.
    void showTown(const std::shared_ptr<LvlDParser>& town) { _town = town; }

    AssetsMgr& mapAssets() override { return *_assets; }
    std::shared_ptr<Sprite> getXPContainer() override;
    std::shared_ptr<Sprite> getMenuContainer() override;
    bool isMenuInGameAllowed() const override;
    void closeContextMenu() override;
    void clearMapOverlays() override;

    LvlDParser* LvlD() override { return _town.lock().get(); }
    void askMenuClick(const std::shared_ptr<CellDalle>& cell) override;
    bool askMenuOver(const std::shared_ptr<CellDalle>& cell) override;

    // The model calls these three in the middle of its own work, which must go on whatever the map does.

    void checkRunning() override;
    void displayXp(const std::shared_ptr<FieldCell>& cell, int xp) override;
    std::shared_ptr<FarmTruck> spawnTruck(Point park, Point factory) override;

    /// Null until the game screen opens.
    MenuInGameMgr* getMenuInGameMgr() const;

private:
    /// The map's pictures come from it, so it outlives the town.
    std::shared_ptr<AssetsMgr> _assets;
    EnginePopups& _popups;
    const StageHost& _stage;
    std::weak_ptr<LvlDParser> _town;
};

}  // namespace vostrane
