/// What the game has the start-up chain load, and how that moves the loading bar.
#pragma once

#include "ostrel/shell/iOSPreload.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class MyPreload final : public iOSPreload {
private:
    ClassOf<Sprite> getOstrelBaseClass() const override;
    /// The context that the shipped remote configuration names, for a run that has none.
    static constexpr std::string_view DEFAULT_CONTEXT = "live";

    Names getConfigFiles() const override { return {"config.xml", "remote_config.xml"}; }
    std::map<std::string, Names> getRequiredConfigKeys() const override;
    std::string getGraphicLoaderAssetsGroupId() const override { return "PRELOAD"; }
    Names getGUIAssetsGroupId() const override { return {"main", "loading", "Tutorial"}; }
    std::string getRestoreLoadingTexture() const override { return "loading_1"; }
    Names getTxtFiles() const override { return {"assets.xml"}; }
    Names getSpriteSheets() const override { return {"Decor", "main", "loading", "Tutorial"}; }
    Names getLocalizeFiles() const override { return {"mobile"}; }
    int getTextureRatio() const override;

    /// Chooses the social application and the gateway of the configured context. A broken remote configuration
    /// leaves the launch parameters, which may still name the gateway of the default context.
    void onLoadConfig() override;

    void onEmbedProgress(ResourceMgrEvent& event) override;
    void onLoadGuiTextureProgress(VlemTextureEvent& event) override;
    void onGUIMallocProgress(int current, int total) override;
};

}  // namespace vostrane
