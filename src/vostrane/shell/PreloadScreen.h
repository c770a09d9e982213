/// The game's loading screen. It stays until the engine starts the game or has an error to show.
#pragma once

#include "ostrel/shell/APreloadScreen.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class PreloadScreen final : public APreloadScreen {
public:
    static constexpr std::string_view IDS_BUILDING_LEVEL = "IDS_PRELOAD_BUILDLEVEL";
    static constexpr std::string_view IDS_CONNECT_FACEBOOK = IDS_BUILDING_LEVEL;
    static constexpr std::string_view IDS_LOAD_PROFILE = IDS_BUILDING_LEVEL;

    /// The value is the fifth of the bar that the phase fills.
    enum class Phase { Files = 0, SpriteSheets = 2, GameAssets = 3, GuiAssets = 4 };

    /// Null as soon as `destroy` has been called.
    static PreloadScreen* getInstance();

    /// A phase with nothing to do is done.
    static void showProgress(Phase phase, double done, double total);

    void setModeLoadingProfile() { showText(IDS_LOAD_PROFILE); }
    void setModeConnectToFacebook() override { showText(IDS_CONNECT_FACEBOOK); }
    void setModeBuildingGame() { showText(IDS_BUILDING_LEVEL); }

    void destroy() override;

private:
    void onCreated() override;
    void showText(std::string_view stringId);

    bool _isDestroyed = false;
};

}  // namespace vostrane
