/// What the map and the interface ask of the engine's routes: open a screen or a popup by what it shows.
#pragma once

#include <memory>
#include <string>

#include "vostrane/game/InstalledHost.h"

namespace vostrane {

class MissionDatas;

/// The engine installs its EngineRoutes as this host; tests of one screen install support::FakeRoutes.
class RouteHost {
public:
    static RouteHost& getInstance() { return installedHost<RouteHost>("RouteHost"); }

    virtual ~RouteHost() = default;

    virtual void openProfileScreen() = 0;
    virtual void openProfile(const std::string& friendId) = 0;
    virtual void openGiftPopUp() = 0;
    virtual void openShopScreen(const std::string& sector = {}) = 0;
    virtual void openRealsPopUp() = 0;
    virtual void openMissionDetailsPopUp(const std::shared_ptr<MissionDatas>& mission, bool isTop, bool isModal) = 0;
    virtual void launchQuizz(bool cheatMode = false) = 0;
};

}  // namespace vostrane
