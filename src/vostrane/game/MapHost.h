/// What the map and the interface ask of the engine about the map and what floats over it.
#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "vostrane/game/InstalledHost.h"

namespace ostrel {
class AssetsMgr;
}

namespace vostrane {

class CellDalle;
class LvlDParser;
class MenuInGameMgr;

/// The engine installs itself with `installSingleton<MapHost>`; tests of one screen install support::FakeMap.
class MapHost {
public:
    static MapHost& getInstance() { return installedHost<MapHost>("MapHost"); }

    virtual ~MapHost() = default;

    /// The catalogue of the map, whose pictures the interface borrows.
    virtual AssetsMgr& mapAssets() = 0;

    /// Null until the map's parsing begins.
    virtual LvlDParser* LvlD() = 0;

    /// The map's layers for the floating experience texts and for the context menu; null like `LvlD`.
    virtual std::shared_ptr<Sprite> getXPContainer() = 0;
    virtual std::shared_ptr<Sprite> getMenuContainer() = 0;

    /// Null until the game screen opens.
    virtual MenuInGameMgr* getMenuInGameMgr() = 0;

    /// False while the map is dragged or a modal popup shows.
    virtual bool isMenuInGameAllowed() const = 0;

    /// For the map, which lies below the menu: MenuInGameMgr's `askClick` and `askOver`.
    virtual void askMenuClick(const std::shared_ptr<CellDalle>& cell) = 0;
    virtual bool askMenuOver(const std::shared_ptr<CellDalle>& cell) = 0;

    /// Removes the floating experience texts, then closes the context menu.
    virtual void clearMapOverlays() = 0;
};

}  // namespace vostrane
