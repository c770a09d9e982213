/*
 * Builds the game's root object and carries it from loaded assets to a running town. `onCreated`
 * makes the hosts and installs them, `buildContainer` makes the layers, `buildMap` fills the town,
 * and `start` either launches the game or shows why it could not. After a failed start,
 * SessionStart calls `launch` itself once a later attempt has built the map. The later steps use
 * what the earlier ones made without checking for null, so their order is fixed.
 */
#include "vostrane/shell/VostraneGameEngine.h"

#include "ostrel/assets/AssetJugglerMgr.h"
#include "ostrel/assets/AssetsMgr.h"
#include "ostrel/assets/SkeletalMgr.h"
#include "ostrel/assets/VlemTemplatesMgr.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/shell/StartupFailure.h"
#include "ostrel/system/Config.h"
#include "ostrel/system/Constants.h"
#include "ostrel/system/GUIDispatcher.h"
#include "ostrel/system/VlemTracker.h"
#include "platform/display/Display.h"
#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/gui/base/GUIMgr.h"
#include "vostrane/gui/base/MyScreenMgr.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/net/RemoteClientEvent.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/Backdrop.h"
#include "vostrane/shell/DebugTools.h"
#include "vostrane/shell/EngineAdapter.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineRoutes.h"
#include "vostrane/shell/EngineSocial.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/LifeCycle.h"
#include "vostrane/shell/PreloadScreen.h"
#include "vostrane/shell/ProfileRefresh.h"
#include "vostrane/shell/SessionPopUps.h"
#include "vostrane/shell/SessionStart.h"
#include "vostrane/shell/VostraneEngine.h"

namespace vostrane {
namespace {

/// Map units for each unit of the templates' file.
constexpr double TEMPLATE_SCALE = 2.6;
constexpr double STATS_SCALE = 2;

/// What shows of the town while its textures are being restored: grass.
constexpr std::uint32_t BACKGROUND = 0x8CC653;

}  // namespace

// Found through StageHost, which `onCreated` installs.
VostraneGameEngine& VostraneGameEngine::getInstance() {
    return dynamic_cast<VostraneGameEngine&>(StageHost::getInstance().root());
}

// Defined here because the header only declares the types that the `unique_ptr` members hold.
VostraneGameEngine::VostraneGameEngine() = default;

VostraneGameEngine::~VostraneGameEngine() {
    // The body of a destructor runs before the members go, so the children leave while the hosts
    // and the map's catalogue still exist.
    removeChildren();
}

void VostraneGameEngine::onCreated() {
    // The popups come first because the debug tools, the routes and the map host take a reference
    // to them. The stage needs the debug tools, and the map host needs the stage.
    _popups = create<EnginePopups>(*this);
    _debugTools = std::make_unique<DebugTools>(*_popups);
    _stage = std::make_shared<EngineStage>(*this, *_debugTools);
    _routes = std::make_shared<EngineRoutes>(*_popups);
    _social = create<EngineSocial>(*this);
    _mapHost = std::make_shared<EngineMap>(create<AssetsMgr>(VlemLoader::getXml("assets.xml")), *_popups, *_stage);
    installSingleton<StageHost>(_stage);
    installSingleton<PopupHost>(_popups);
    installSingleton<RouteHost>(_routes);
    installSingleton<SocialHost>(_social);
    // One object serves as both the map host and the town host.
    installSingleton<MapHost>(_mapHost);
    installSingleton<TownHost>(_mapHost);
    Display& display = Display::getInstance();
    display.stage().setColor(BACKGROUND);
    display.clock().add(AssetJugglerMgr::getInstance().mainJuggler());
    if (Config::text("remote_context") != "live") display.showStatsAt(Corner::BottomLeft, STATS_SCALE);

    // Made after the hosts are installed. `buildContainer` later connects the popups to
    // `_profileRefresh`, which therefore has to exist by then.
    _session = std::make_unique<SessionStart>(*this);
    _profileRefresh = std::make_unique<ProfileRefresh>(*this);
    _lifeCycle = std::make_unique<LifeCycle>(*this);
    const auto host = create<EngineAdapter>(*this);
    MyProfile::getInstance().setHost(host);
    MyProfile::getInstance().setMapViews(_mapHost);
    installMetaGame(host);
    VlemTracker::getInstance().initialize(Config::text("GATracker"));
}

void VostraneGameEngine::mallocInGameAssets(Callback<> onAllocated) {
    // Stored before the allocation starts, since its end is reported through `onMallocAssetsEnd`.
    _onAssetsAllocated = std::move(onAllocated);
    // Set before the templates are loaded. At 2.6, a template 10 units wide covers 26 units of the
    // map.
    VlemTemplatesMgr::getInstance().setTemplateScale(TEMPLATE_SCALE);
    VlemTemplatesMgr::getInstance().loadTemplates(VlemLoader::takeXml("export_templates.plist"));
    SkeletalMgr::getInstance().loadSkeleton("vehicle_db");
    _mapHost->mapAssets().mallocAssets(this);
}

void VostraneGameEngine::onMallocAssetsProgress(int done, int total) {
    PreloadScreen::showProgress(PreloadScreen::Phase::GameAssets, done, total);
}

void VostraneGameEngine::onMallocAssetsEnd() {
    // Emptied as it is called, so what the callback holds is released after its one use.
    std::exchange(_onAssetsAllocated, nullptr)();
}

void VostraneGameEngine::buildContainer() {
    Constants& screen = Constants::getInstance();
    setScale(screen.rootScale());
    setPosition(-screen.GameOffsetX, -screen.GameOffsetY);
    // Scale and position have to be set first, since `globalToLocal` works with them. With a scale
    // of 2, an offset of 100 and no other transform above, the screen's left edge becomes 50 in
    // local units.
    screen.SCREEN_TOP_LEFT = globalToLocal({0, 0});
    screen.SCREEN_BOTTOM_RIGHT = globalToLocal({screen.ViewPort.width, screen.ViewPort.height});

    for (auto* layer : {&_gameContainer, &_guiContainer, &_screenContainer, &_popupContainer})
        *layer = create<Sprite>();
    // Only the map's layer joins the display list here; the interface layers follow in `start`.
    addChild(_gameContainer);
    _guiMgr = create<GUIMgr>("GUIMgr");
    _screenMgr = create<MyScreenMgr>(*_screenContainer);
    _popups->build(*_popupContainer);
    MyPopupMgr& popupMgr = _popups->getPopupMgr();
    // The end of a modal popup has two listeners: one lets the profile refresh react, the other
    // lifts the modal state.
    popupMgr.addEventListener(PopUpMgrEvent::MODAL_OFF, _profileRefresh.get(), &ProfileRefresh::onCloseDialog);
    popupMgr.addEventListener(PopUpMgrEvent::MODAL_ON, this, [this] { _popups->setModal(true); });
    popupMgr.addEventListener(PopUpMgrEvent::MODAL_OFF, this, [this] { _popups->setModal(false); });
}

void VostraneGameEngine::buildMap(Callback<> onBuilt) {
    // The town is built over several frames, after this method has returned, so a `try` around the
    // call would not catch its errors. This listener does, and it is removed when the map is done.
    EventLoop::getInstance().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, this,
                                              &VostraneGameEngine::onMapError);
    _map = create<LvlDParser>(VlemLoader::getXml("lvlD.xml"), _mapHost->mapAssets());
    _mapHost->showTown(_map);
    _map->addEventListener(LvlDParserEvent::LVLDPARSER_MAP_GENERATE, this, [this, onBuilt = std::move(onBuilt)] {
        _map->removeEventListeners(this);
        EventLoop::getInstance().removeEventListeners(this);
        // The backdrop exists only after a failed start and gives way to the finished town.
        if (_backdrop) std::exchange(_backdrop, nullptr)->removeFromParent();
        _stage->enterGame();
        onBuilt();
    });
    // Added once its listener is in place, so that the end of the build cannot be missed.
    _gameContainer->addChild(_map);
}

// The level comes with the package, so trying again would not help. Only the map's own work names it: what fails
// elsewhere meanwhile is reported as at any other time.
void VostraneGameEngine::onMapError(UncaughtErrorEvent& event) {
    // An error without an owner, or from an object outside the map, is left alone, and the
    // listener stays for the next one. The first error from the map itself removes it, so the
    // failure is reported once.
    const auto* failed = dynamic_cast<const DisplayObject*>(event.owner.get());
    if (!_map || !failed || !failed->isWithin(*_map)) return;
    EventLoop::getInstance().removeEventListeners(this);
    if (_map) _map->dropCallbacks();
    StartupFailure::report("lvlD.xml: " + event.message);
}

void VostraneGameEngine::start(const std::optional<RemoteClientError>& error) {
    addChild(_guiContainer);
    // Screens are added before popups, so popups are drawn above them.
    _guiContainer->addChild(_screenContainer);
    _guiContainer->addChild(_popupContainer);
    if (PreloadScreen* screen = PreloadScreen::getInstance()) screen->destroy();
    if (error) {
        // The game is not launched on this path: the popup's retry does that after a new login has
        // built the map.
        _backdrop = create<Backdrop>();
        _gameContainer->addChild(_backdrop);
        _session->showStartError(*error);
    } else {
        launch();
    }
}

void VostraneGameEngine::launch() {
    GUIDispatcher& bus = GUIDispatcher::getInstance();
    _popups->followFailedCalls();
    bus.addEventListener(RemoteClientEvent::FULL_STACK, this, [this] { _popups->showNetworkBusy(); });
    bus.addEventListener(GUIGameEvent::UPDATE_LVL_PLAYER, this, [this] { _popups->showLevelUp(); });
    _lifeCycle->follow();
    // Index 0 puts the head-up display beneath the screens and popups, which `start` has already
    // added.
    _guiContainer->addChildAt(_guiMgr, 0);
    // The head-up display changes seldom and stays where it is while the town scrolls under it: it sends what it
    // painted last until something on it changes.
    _guiMgr->setKeepsPaint(true);
    _guiMgr->initialize();
    // Comes after the display is initialised, because `VostraneEngine::launch` takes its
    // containers from there and its first tick updates it. The greeting popups follow when the
    // game is already running.
    openGameScreen();
    SessionPopUps::showSessionsGainsPopUp(*_popups);
}

void VostraneGameEngine::openGameScreen() {
    SoundMgrVostrane::switchMusicInGame();
    VostraneEngine::getInstance().launch();
}

void VostraneGameEngine::destroy() {
    // The listeners go first, so that popups closed by `destroy` start no profile refresh and no
    // change of the modal state.
    _popups->getPopupMgr().removeAllEventListeners();
    _screenMgr->destroy();
    _popups->getPopupMgr().destroy();
}

std::shared_ptr<Screen> VostraneGameEngine::getCurrentScreen() const {
    return _screenMgr->getCurrentScreen();
}

// Covers the head-up display and the screens; popups and the map keep their own touch state.
void VostraneGameEngine::setEnabled(bool enabled) {
    _guiMgr->setTouchable(enabled);
    _screenMgr->setTouchable(enabled);
}

}  // namespace vostrane
