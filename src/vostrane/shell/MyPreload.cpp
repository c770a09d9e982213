/*
 * Gives the start-up chain the game's own choices and, once the configuration is loaded, turns its
 * remote context into the plain keys for gateway and social application. The progress handlers map
 * three loading steps to phases of one bar.
 */
#include "vostrane/shell/MyPreload.h"

#include "ostrel/system/Config.h"
#include "ostrel/system/Constants.h"
#include "ostrel/system/UtilsDevice.h"
#include "platform/core/Convert.h"
#include "platform/core/Environment.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalNetwork.h"
#include "platform/standin/SocialOverlay.h"
#include "vostrane/shell/PreloadScreen.h"
#include "vostrane/shell/VostraneGameEngine.h"
#include "vostrane/shell/vostrane_mobile.h"

namespace vostrane {
namespace {

/// A port to a phone installs that phone's analytics and social libraries here instead.
void installServices() {
    installSingleton<Analytics>(std::make_shared<LocalAnalytics>());
    LocalNetwork::install(Environment::getInstance().applicationFolder / "social/users.json", Config::text("streamUrl"),
                          create<SocialOverlay>(std::string(vostrane_mobile::ArialUnicodeMSRegular)));
}

}  // namespace

ClassOf<Sprite> MyPreload::getOstrelBaseClass() const {
    return classOf<VostraneGameEngine>;
}

int MyPreload::getTextureRatio() const {
    return toInt32(Constants::getInstance().GameRatio);
}

std::map<std::string, iOSPreload::Names> MyPreload::getRequiredConfigKeys() const {
    // The key's name depends on the context: "live" requires "gateway_live".
    Names remote{"gateway_" + Config::text("remote_context")};
    // The desktop's player, who logs in to no social network.
    if (UtilsDevice::isDestktop()) remote.emplace_back("DEV_FB_ID");
    return {{"config.xml", {"languages", "langPath", "streamUrl"}}, {"remote_config.xml", remote}};
}

void MyPreload::onLoadConfig() {
    // The default must be in place before the context is read, since the names of the keys below
    // are built from it.
    if (Config::text("remote_context").empty()) Config::set("remote_context", DEFAULT_CONTEXT);
    const std::string context = Config::text("remote_context");
    // Only "live" is public. It copies "FBAPIId_public" to "FBAPIId" and "gateway_live" to
    // "gateway"; a context named "test" would take "FBAPIId_private" and "gateway_test".
    const std::string audience = context == "live" ? "_public" : "_private";
    Config::set("FBAPIId", Config::get("FBAPIId" + audience));
    Config::set("FBTop", Config::get("FBTop" + audience));
    Config::set("gateway", Config::get("gateway_" + context));
    // Reads "streamUrl", so it cannot run before the configuration is loaded.
    installServices();
    iOSPreload::onLoadConfig();
}

void MyPreload::onEmbedProgress(ResourceMgrEvent& event) {
    // The progress is passed as a fraction, hence the total of 1: at 0.5 the bar stands at 0.5 / 5
    // = 0.1.
    PreloadScreen::showProgress(PreloadScreen::Phase::Files, event.progress, 1);
}

void MyPreload::onLoadGuiTextureProgress(VlemTextureEvent& event) {
    PreloadScreen::showProgress(PreloadScreen::Phase::SpriteSheets, event.current, event.total);
}

void MyPreload::onGUIMallocProgress(int current, int total) {
    PreloadScreen::showProgress(PreloadScreen::Phase::GuiAssets, current, total);
}

}  // namespace vostrane
