/// The root of the display list and the one object that knows every part of the game.
#pragma once

#include <memory>
#include <optional>

#include "ostrel/assets/INotifyMallocAssets.h"
#include "ostrel/shell/GameRoot.h"
#include "vostrane/game/MapHost.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/game/RouteHost.h"
#include "vostrane/game/SocialHost.h"
#include "vostrane/game/StageHost.h"
#include "vostrane/gui/base/MyPopupMgr.h"
#include "vostrane/map/TownHost.h"
#include "vostrane/net/RemoteClientError.h"

namespace platform {
class UncaughtErrorEvent;
}

namespace ostrel {
class AssetsMgr;
class Screen;
class ScreenMgr;
}  // namespace ostrel

namespace vostrane {

class DebugTools;
class GUIMgr;
class LifeCycle;
class MenuInGameMgr;
class ProfileRefresh;
class SessionStart;
class SocialActions;

/// It owns the layers (map, HUD, screens, popups) and leaves the rest to its parts: SessionStart logs in,
/// ProfileRefresh keeps the profile current, LifeCycle follows the application, and VostraneEngine ticks.
/// Which popup opens with what is in PopUpRoutes.cpp.
class VostraneGameEngine final : public GameRoot,
                                 public StageHost,
                                 public PopupHost,
                                 public RouteHost,
                                 public SocialHost,
                                 public MapHost,
                                 public TownHost,
                                 public INotifyMallocAssets {
public:
    /// Throws before the display list has made it.
    static VostraneGameEngine& getInstance();

    VostraneGameEngine();
    ~VostraneGameEngine() override;

    // Start-up, in this order.

    void mallocInGameAssets(Callback<> onAllocated) override;
    void onMallocAssetsProgress(int done, int total) override;
    void onMallocAssetsEnd() override;
    void buildContainer();

    /// Builds the town of the player's profile over the next frames. A faulty level is a StartupFailure.
    void buildMap(Callback<> onBuilt);

    /// Ends the loading screen and launches the game, or shows the error and lets the player try again.
    void start(const std::optional<RemoteClientError>& error = {});
    void launch();
    void openGameScreen();

    void destroy();

    SessionStart& session() const { return *_session; }
    ProfileRefresh& profileRefresh() const { return *_profileRefresh; }
    DebugTools& debugTools() const { return *_debugTools; }

    /// Null before `buildContainer`.
    GUIMgr* getGUIMgr() const { return _guiMgr.get(); }
    std::shared_ptr<Screen> getCurrentScreen() const;
    void setEnabled(bool enabled);
    void setModal(bool isModal);

    /// Who launched the session: in this game, the engine itself.
    VostraneGameEngine& SavLauncher() { return *this; }

    /// This game needs none of these.
    void updateGUI() {}
    void refreshAfterError() {}
    void logAction(std::string_view /*text*/) {}

    /// Whether a popup is queued or shown.
    bool hasAnyPopUp() const;

    /// Opens the wait notice; what it answers closes that very notice.
    Callback<> addPopupWaitForServer();
    /// Each wait notice leaves with its call; should its closing have failed, it goes once no call is left.
    void closeIdleWaitNotices();

    // StageHost.

    Sprite& root() override { return *this; }
    bool isInGame() const override { return _inGame; }
    void switchPause(bool pause) override;
    void muteSound() override;
    bool isAutoPilotActivated() const override;

    // PopupHost.

    void addPopUp(const PopUpPtr& popup, bool isTop = false, bool isModal = false,
                  PopUpClass singletonClass = nullptr) override;
    void closeCurrentPopUp() override { _popupMgr->removeCurrent(); }
    MyPopupMgr& getPopupMgr() override { return *_popupMgr; }
    PopUpPtr openAlertChoice(const std::string& message, bool isModal = true) override;
    void addPopUpNetworkError(const std::optional<std::string>& message = {}, bool isWarning = false) override;
    void recoverFromError() override;

    // RouteHost.

    void openProfileScreen() override;
    void openProfile(const std::string& friendId) override;
    void openGiftPopUp() override;
    void openShopScreen(const std::string& sector = {}) override;
    void openRealsPopUp() override;
    void openMissionDetailsPopUp(const std::shared_ptr<MissionDatas>& mission, bool isTop, bool isModal) override;
    void launchQuizz(bool cheatMode = false) override;

    // SocialHost.

    void publishSuccess(const std::string& achievementId, const std::string& analyticsLabel) override;
    void inviteFriends() override;
    void inviteFriend(const std::string& friendId) override;
    void showFriendsButton() override;

    // MapHost.

    AssetsMgr& mapAssets() override { return *_assets; }
    std::shared_ptr<Sprite> getXPContainer() override;
    std::shared_ptr<Sprite> getMenuContainer() override;
    bool isMenuInGameAllowed() const override;
    void closeContextMenu() override;
    void clearMapOverlays() override;

    // TownHost.

    LvlDParser* LvlD() override { return _map.get(); }
    void askMenuClick(const std::shared_ptr<CellDalle>& cell) override;
    bool askMenuOver(const std::shared_ptr<CellDalle>& cell) override;

    /// Null until the game screen opens.
    MenuInGameMgr* getMenuInGameMgr();

private:
    void onCreated() override;
    void onMapError(UncaughtErrorEvent& event);
    void onNetworkBusy();
    void onLvlUpPlayer();

    /// Declared first: the map's pictures come from it.
    std::shared_ptr<AssetsMgr> _assets;
    Callback<> _onAssetsAllocated;

    std::shared_ptr<Sprite> _gameContainer;
    std::shared_ptr<Sprite> _guiContainer;
    std::shared_ptr<Sprite> _screenContainer;
    std::shared_ptr<Sprite> _popupContainer;
    /// Only between a failed start and the town.
    std::shared_ptr<Sprite> _backdrop;
    std::shared_ptr<LvlDParser> _map;
    std::shared_ptr<GUIMgr> _guiMgr;
    std::shared_ptr<ScreenMgr> _screenMgr;
    std::shared_ptr<MyPopupMgr> _popupMgr;
    /// The last alert of a failed call, while it may still be waiting or shown.
    std::weak_ptr<PopUp> _networkAlert;
    bool _inGame = false;

    std::unique_ptr<SessionStart> _session;
    std::unique_ptr<ProfileRefresh> _profileRefresh;
    std::unique_ptr<LifeCycle> _lifeCycle;
    std::unique_ptr<SocialActions> _social;
    std::unique_ptr<DebugTools> _debugTools;
};

}  // namespace vostrane
