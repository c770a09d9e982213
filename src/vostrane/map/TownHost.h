/// What the town's cells and the screens over them ask of the engine about the town: the town, and its context menu.
#pragma once

#include <memory>

#include "vostrane/game/InstalledHost.h"

namespace vostrane {

class CellDalle;
class LvlDParser;

/// The engine installs its EngineMap as this host; tests of one screen install support::FakeMap.
class TownHost {
public:
    static TownHost& getInstance() { return installedHost<TownHost>("TownHost"); }

    virtual ~TownHost() = default;

    /// Null until the map's parsing begins.
    virtual LvlDParser* LvlD() = 0;

    /// For the map, which lies below the menu: MenuInGameMgr's `askClick` and `askOver`.
    virtual void askMenuClick(const std::shared_ptr<CellDalle>& cell) = 0;
    virtual bool askMenuOver(const std::shared_ptr<CellDalle>& cell) = 0;
};

}  // namespace vostrane
