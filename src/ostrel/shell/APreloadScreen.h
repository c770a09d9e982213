/// The loading screen: the symbol MobilePreload on the native display list, above the GPU's, in design units.
#pragma once

#include <memory>

#include "ostrel/Namespace.h"
#include "platform/canvas/TextField.h"
#include "platform/canvas/TimelineClip.h"

namespace ostrel {

class iOSPreload;

class APreloadScreen : public native::TimelineClip {
public:
    /// The symbol of the screen. It is made once a launch, so its definition, and the picture in it, go with it.
    static constexpr std::string_view SYMBOL = "MobilePreload";
    static constexpr std::string_view LOAD_ANIM_NAME = "mcLoaderAnim";
    static constexpr std::string_view LOAD_TEXT_NAME = "mcLoadText";
    static constexpr int FRAMES_TO_DESTROY = 5;

    /// The screen made last; null once it has left the display.
    static APreloadScreen* getInstance();

    void setPreload(const std::shared_ptr<iOSPreload>& preload) { _preload = preload; }

    /// From 0 to 1.
    virtual void updateProgress(double progress);
    virtual void setModeConnectToFacebook();

    /// The screen stays a few frames more, while what lies below is drawn for the first time.
    virtual void destroy();

    const std::shared_ptr<native::TimelineClip>& getAnim() const { return _mcLoaderAnim; }

protected:
    void onCreated() override;
    virtual void onDestroy();

    std::shared_ptr<native::Sprite> _loaderGraphics;
    std::shared_ptr<native::TimelineClip> _mcLoaderAnim;
    std::shared_ptr<native::TextField> _mcLoadText;
    int _totalLoadFrames = 0;
    std::weak_ptr<iOSPreload> _preload;

private:
    int _frameCounter = 0;
};

}  // namespace ostrel
