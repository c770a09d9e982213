/// The game's main class: it configures the framework's start-up and then hands over to the engine.
#pragma once

#include <string_view>

#include "ostrel/shell/iOSLauncher.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class vostrane_mobile final : public iOSLauncher {
public:
    /// The faces of the package, by the names that text formats use.
    static constexpr std::string_view PenumbraSansStdBold = "PenumbraSansStdBold";
    static constexpr std::string_view ArialUnicodeMSRegular = "ArialUnicodeMSRegular";
    static constexpr std::string_view LoosieScriptRegular = "LoosieScriptRegular";

private:
    /// The game has no "HD" tier.
    void setupAspectRatio() override;
    void loadEmbeddedAssets() override;
    ClassOf<APreloadScreen> getPreloadScreenClass() const override;
    ClassOf<iOSPreload> getPreloadClass() const override;
    ClassOf<ResourceMgr> getResourceMgrClass() const override;
    void launchGame() override;
};

}  // namespace vostrane
