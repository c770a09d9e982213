/// The engine's map role: the map's catalogue and layers, the town, and the context menu and texts over it.
#pragma once

#include <memory>

#include "vostrane/game/MapHost.h"
#include "vostrane/map/TownHost.h"

namespace vostrane {

class EnginePopups;
class MenuInGameMgr;

class EngineMap final : public MapHost, public TownHost {
public:
    EngineMap(std::shared_ptr<AssetsMgr> assets, EnginePopups& popups) : _assets(std::move(assets)), _popups(popups) {}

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

    /// Null until the game screen opens.
    MenuInGameMgr* getMenuInGameMgr() const;

private:
    /// The map's pictures come from it, so it outlives the town.
    std::shared_ptr<AssetsMgr> _assets;
    EnginePopups& _popups;
    std::weak_ptr<LvlDParser> _town;
};

}  // namespace vostrane
