/// What the map and the interface ask of the engine about the map and what floats over it.
#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "vostrane/game/InstalledHost.h"

namespace ostrel {
class AssetsMgr;
}

namespace vostrane {

/// The engine installs its EngineMap as this host; tests of one screen install support::FakeMap.
class MapHost {
public:
    static MapHost& getInstance() { return installedHost<MapHost>("MapHost"); }

    virtual ~MapHost() = default;

    /// The catalogue of the map, whose pictures the interface borrows.
    virtual AssetsMgr& mapAssets() = 0;

    /// The map's layers for the floating experience texts and for the context menu; null until the map's parsing
    /// begins.
    virtual std::shared_ptr<Sprite> getXPContainer() = 0;
    virtual std::shared_ptr<Sprite> getMenuContainer() = 0;

    /// False while the map is dragged or a modal popup shows.
    virtual bool isMenuInGameAllowed() const = 0;

    /// Closes the context menu, if it is open.
    virtual void closeContextMenu() = 0;

    /// Removes the floating experience texts, then closes the context menu.
    virtual void clearMapOverlays() = 0;
};

}  // namespace vostrane
