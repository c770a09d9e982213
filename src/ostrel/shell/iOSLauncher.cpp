/*
 * Prepares the native stage and the screen figures in Constants, then starts the loading chain and
 * waits for its end. Creation runs in a fixed order: the screen is measured, the texture tier and
 * scale are derived from it, and only then are the layers placed and the assets read. loadConfig
 * makes the loading screen and the preload from the class values that subclasses may override.
 * When the preload sends READY, launchGame takes over.
 */
#include "ostrel/shell/iOSLauncher.h"

#include <algorithm>

#include "ostrel/shell/APreloadScreen.h"
#include "ostrel/shell/StartupFailure.h"
#include "ostrel/shell/iOSPreload.h"
#include "ostrel/system/Constants.h"
#include "ostrel/utils/UtilsMath.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/Stage.h"
#include "platform/canvas/SymbolLibrary.h"
#include "platform/core/Environment.h"

namespace ostrel {
namespace {

double toHundredths(double value) {
    return UtilsMath::roundNumber(value, 2);
}

}  // namespace

void iOSLauncher::onCreated() {
    native::Stage& stage = native::Stage::getInstance();
    stage.addChild(shared(this));
    measureScreen();
    _nativeContainer = create<native::Sprite>();
    stage.addChild(_nativeContainer);
    // This reads the ViewPort that measureScreen has just stored, and the container's scale and
    // position below read what this sets.
    setupAspectRatio();

    const Constants& screen = Constants::getInstance();
    _nativeContainer->setScale(screen.rootScale(), screen.rootScale());
    _nativeContainer->setPosition({-screen.GameOffsetX, -screen.GameOffsetY});
    try {
        loadEmbeddedAssets();
        loadConfig();
    } catch (const std::exception& error) {
        StartupFailure::report(error.what());
    }
}

void iOSLauncher::measureScreen() {
    const Environment& device = Environment::getInstance();
    _viewPort = {0, 0, static_cast<double>(device.screenWidth), static_cast<double>(device.screenHeight)};
    Constants& screen = Constants::getInstance();
    screen.GameWidth = device.screenWidth;
    screen.GameHeight = device.screenHeight;
    screen.CenterX = screen.GameWidth / 2;
    screen.CenterY = screen.GameHeight / 2;
    screen.ViewPort = _viewPort;
}

void iOSLauncher::setupAspectRatio() {
    // The comparisons are strict, so a ratio equal to MD_RATIO takes the MD tier, with a scale of
    // 1, and not the HD one.
    if (retainedRatio() > Constants::MD_RATIO) {
        useTier(Constants::HD, Constants::HD_RATIO);
    } else if (retainedRatio() > Constants::LD_RATIO) {
        useTier(Constants::MD, Constants::MD_RATIO);
    } else {
        useTier(Constants::LD, Constants::LD_RATIO);
    }
}

double iOSLauncher::retainedRatio() {
    const Rect& screen = Constants::getInstance().ViewPort;
    // The smaller ratio wins, so that the usable area fits in both directions: 1.5 across and 1.23
    // down give 1.23.
    return std::min(toHundredths(screen.width / Constants::USABLE_WIDTH),
                    toHundredths(screen.height / Constants::USABLE_HEIGHT));
}

void iOSLauncher::useTier(std::string_view textureType, double textureRatio) {
    Constants& screen = Constants::getInstance();
    screen.GameRetainedRatio = retainedRatio();
    screen.TextureType = textureType;
    screen.GameRatio = textureRatio;
    // The scale makes up the difference between the textures' ratio and the screen's: a retained
    // ratio of 1.5 with textures made for 2 gives 0.75.
    screen.GameScale = toHundredths(screen.GameRetainedRatio / textureRatio);
    // Half of what overhangs the screen: a scaled width of 1100 on a screen of 1000 gives 50, and
    // the layers move left by that much to stay centred.
    screen.GameOffsetX = (Constants::REFERENCE_WIDTH * screen.rootScale() - screen.GameWidth) / 2;
    screen.GameOffsetY = (Constants::REFERENCE_HEIGHT * screen.rootScale() - screen.GameHeight) / 2;
}

void iOSLauncher::loadEmbeddedAssets() {
    native::loadSymbolLibraryFile(Environment::getInstance().applicationFolder / PRELOAD_LIBRARY,
                                  *native::Domain::application());
}

void iOSLauncher::loadConfig() {
    try {
        _preloadScreen = getPreloadScreenClass()();
    } catch (const Error& error) {
        // The screen is made of what the preload library defines.
        if (std::string_view(error.what()).find(PRELOAD_LIBRARY) != std::string_view::npos) throw;
        throw Error("{}: {}", PRELOAD_LIBRARY, error.what());
    }
    _preload = getPreloadClass()();
    // The listener is in place before launch, and it removes itself before launchGame, so the game
    // starts once.
    _preload->addEventListener(ShellEvent::READY, this, [this] {
        _preload->removeEventListeners(this);
        launchGame();
    });
    _preload->launch(shared(&native::Stage::getInstance()), 1, getResourceMgrClass(), _preloadScreen);
    _preloadScreen->setPreload(_preload);
    addChild(_preloadScreen);
}

ClassOf<APreloadScreen> iOSLauncher::getPreloadScreenClass() const {
    return classOf<APreloadScreen>;
}

ClassOf<iOSPreload> iOSLauncher::getPreloadClass() const {
    return classOf<iOSPreload>;
}

ClassOf<ResourceMgr> iOSLauncher::getResourceMgrClass() const {
    return classOf<ResourceMgr>;
}

}  // namespace ostrel
