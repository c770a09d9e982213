/// The engine's routes: which popup opens, with which data and flags, when the map or the interface asks.
#pragma once

#include "vostrane/game/RouteHost.h"

namespace vostrane {

class PopupHost;

class EngineRoutes final : public RouteHost {
public:
    explicit EngineRoutes(PopupHost& popups) : _popups(popups) {}

    void openProfileScreen() override;
    void openProfile(const std::string& friendId) override;
    void openGiftPopUp() override;
    void openShopScreen(const std::string& sector = {}) override;
    void openRealsPopUp() override;
    void openMissionDetailsPopUp(const std::shared_ptr<MissionDatas>& mission, bool isTop, bool isModal) override;
    void launchQuizz(bool cheatMode = false) override;

private:
    PopupHost& _popups;
};

}  // namespace vostrane
