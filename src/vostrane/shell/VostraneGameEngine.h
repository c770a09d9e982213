/// The root of the display list and the one object that knows every part of the game.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "ostrel/assets/INotifyMallocAssets.h"
#include "ostrel/shell/GameRoot.h"
#include "vostrane/Namespace.h"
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
class EngineMap;
class EnginePopups;
class EngineRoutes;
class EngineSocial;
class EngineStage;
class GUIMgr;
class LifeCycle;
class LvlDParser;
class ProfileRefresh;
class SessionStart;

/// It owns the layers (map, HUD, screens, popups) and runs the start-up; each host of the map and the interface is a
/// part of its own: EngineStage, EnginePopups, EngineRoutes, EngineSocial and EngineMap. SessionStart logs in,
/// ProfileRefresh keeps the profile current, LifeCycle follows the application, and VostraneEngine ticks.
class VostraneGameEngine final : public GameRoot, public INotifyMallocAssets {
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

    /// The hosts, each installed as the one of its kind.
    EngineStage& stage() const { return *_stage; }
    EnginePopups& popups() const { return *_popups; }
    EngineRoutes& routes() const { return *_routes; }
    EngineSocial& social() const { return *_social; }
    EngineMap& map() const { return *_mapHost; }

    /// Null before `buildContainer`.
    GUIMgr* getGUIMgr() const { return _guiMgr.get(); }
    std::shared_ptr<Screen> getCurrentScreen() const;
    void setEnabled(bool enabled);

    /// Who launched the session: in this game, the engine itself.
    VostraneGameEngine& SavLauncher() { return *this; }

    /// This game needs none of these.
    void updateGUI() {}
    void refreshAfterError() {}
    void logAction(std::string_view /*text*/) {}

private:
    void onCreated() override;
    void onMapError(UncaughtErrorEvent& event);

    Callback<> _onAssetsAllocated;

    /// Declared first: the pictures of the map and of what shows over it come from its catalogue.
    std::shared_ptr<EngineMap> _mapHost;
    std::unique_ptr<DebugTools> _debugTools;
    std::shared_ptr<EngineStage> _stage;
    std::shared_ptr<EnginePopups> _popups;
    std::shared_ptr<EngineRoutes> _routes;
    std::shared_ptr<EngineSocial> _social;

    std::shared_ptr<Sprite> _gameContainer;
    std::shared_ptr<Sprite> _guiContainer;
    std::shared_ptr<Sprite> _screenContainer;
    std::shared_ptr<Sprite> _popupContainer;
    /// Only between a failed start and the town.
    std::shared_ptr<Sprite> _backdrop;
    std::shared_ptr<LvlDParser> _map;
    std::shared_ptr<GUIMgr> _guiMgr;
    std::shared_ptr<ScreenMgr> _screenMgr;

    std::unique_ptr<SessionStart> _session;
    std::unique_ptr<ProfileRefresh> _profileRefresh;
    std::unique_ptr<LifeCycle> _lifeCycle;
};

}  // namespace vostrane
