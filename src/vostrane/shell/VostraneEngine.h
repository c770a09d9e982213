/// The in-game engine: about once a second it brings the model up to the server's time and refreshes what shows it.
#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/display/Animatable.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class MenuInGameMgr;
class XpGUIMgr;

/// It goes on under a modal popup, whose pause stops the traffic only.
class VostraneEngine final : public EventDispatcher, public Animatable, public Singleton<VostraneEngine> {
public:
    /// Seconds between two ticks.
    static constexpr double TIMER_INTERPO = 1;

    void initialize() {}
    void destroy() {}

    /// Opens the map to touches, makes the context menu and the floating texts, and starts to tick.
    void launch();

    /// Joins the main animation clock and ticks at once.
    void startInterPolate();
    void pauseInterPolate();

    void advanceTime(double seconds) override;

    /// One tick.
    void interpolate();

    /// Null before `launch`.
    MenuInGameMgr* getMenuInGameMgr() const { return _menu.get(); }
    XpGUIMgr* getXpGUIMgr() const { return _xpTexts.get(); }

private:
    double _countdown = 0;
    std::shared_ptr<MenuInGameMgr> _menu;
    std::shared_ptr<XpGUIMgr> _xpTexts;
};

}  // namespace vostrane
