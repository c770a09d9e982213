/// The application's entry object: measures the screen, chooses the texture tier and runs the start-up chain.
#pragma once

#include <memory>
#include <string_view>

#include "ostrel/shell/ClassOf.h"
#include "platform/canvas/Sprite.h"

namespace ostrel {

class APreloadScreen;
class ResourceMgr;
class iOSPreload;

/// `create` starts it; it puts itself on the native stage, which keeps it. A game derives from it.
class iOSLauncher : public native::Sprite {
public:
    /// The symbol library of the package that defines MobilePreload.
    static constexpr std::string_view PRELOAD_LIBRARY = "preload.symbols";

    /// Makes the loading screen and starts the chain.
    virtual void loadConfig();

protected:
    void onCreated() final;

    virtual ClassOf<APreloadScreen> getPreloadScreenClass() const;
    virtual ClassOf<iOSPreload> getPreloadClass() const;
    virtual ClassOf<ResourceMgr> getResourceMgrClass() const;

    /// Sets the tier and the scale in Constants. The base chooses among "HD", "MD" and "LD".
    virtual void setupAspectRatio();

    /// Reads what must be there before the loading screen: the base reads PRELOAD_LIBRARY.
    virtual void loadEmbeddedAssets();

    /// Called once, when the chain has ended.
    virtual void launchGame() {}

    /// Pixels per design unit at which the usable area fits the screen, in hundredths.
    static double retainedRatio();

    /// Sets the tier, and the scale and offsets that follow from it.
    static void useTier(std::string_view textureType, double textureRatio);

    Rect _viewPort;
    std::shared_ptr<iOSPreload> _preload;
    std::shared_ptr<APreloadScreen> _preloadScreen;

    /// An empty layer in design units, above the launcher, for the game's own native content.
    std::shared_ptr<native::Sprite> _nativeContainer;

private:
    void measureScreen();
};

}  // namespace ostrel
