/*
 * Runs the town once it is on the screen: `launch` makes the views that a tick refreshes and then
 * joins the animation clock. `advanceTime` is called by that clock and starts a tick when the
 * countdown has run out.
 */
#include "vostrane/shell/VostraneEngine.h"

#include "ostrel/assets/AssetJugglerMgr.h"
#include "ostrel/system/GUIDispatcher.h"
#include "platform/core/EventLoop.h"
#include "platform/skeleton/WorldClock.h"
#include "vostrane/gui/base/GUIMgr.h"
#include "vostrane/gui/hud/XpGUIMgr.h"
#include "vostrane/gui/menu/MenuInGameMgr.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {

void VostraneEngine::launch() {
    VostraneGameEngine& engine = VostraneGameEngine::getInstance();
    const auto gui = shared(engine.getGUIMgr());
    engine.map().LvlD()->activeScroll();
    // The menu has to exist before `startInterPolate`, whose immediate tick already updates it.
    _menu = create<MenuInGameMgr>();
    _menu->initialize(gui->getMenuContainer(), gui);
    _xpTexts = create<XpGUIMgr>();
    _xpTexts->initialize(gui->getXpGUIContainer());
    MyProfile::getInstance().gameMgr().getField().launchDisplay();
    startInterPolate();
}

void VostraneEngine::startInterPolate() {
    AssetJugglerMgr::getInstance().mainJuggler().add(*this);
    interpolate();
}

void VostraneEngine::pauseInterPolate() {
    AssetJugglerMgr::getInstance().mainJuggler().remove(*this);
}

// The world clock advances at each call, the model only when the countdown is used up. With frames
// of 0.25 seconds a tick leaves 0.75, then 0.5, 0.25 and 0, and the fifth frame ticks again. A
// frame of three seconds gives one tick, not three.
void VostraneEngine::advanceTime(double seconds) {
    WorldClock::getInstance().advanceTime();
    if (_countdown <= 0) interpolate();
    _countdown -= seconds;
}

void VostraneEngine::interpolate() {
    // Reset here and not in `advanceTime`, so that the direct call from `startInterPolate` also
    // puts off the next tick.
    _countdown = TIMER_INTERPO;
    // Each stage is a bulkhead: a view that throws is reported once, and the stages after it still run.
    VostraneGameEngine& engine = VostraneGameEngine::getInstance();
    guard("tick: model", [] { MyProfile::getInstance().interpolate(); });
    guard("tick: context menu", [this] { _menu->update(); });
    guard("tick: product counters", [] {
        for (const auto type :
             {GUIGameEvent::UPDATE_SUGAR, GUIGameEvent::UPDATE_ETHANOL10, GUIGameEvent::UPDATE_ETHANOL85}) {
            GUIDispatcher::getInstance().dispatchEvent(GUIGameEvent(type));
        }
    });
    guard("tick: HUD", [&engine] { engine.getGUIMgr()->update(); });
    // A mission list or a result that waited behind a removed popup would otherwise never show.
    guard("tick: popup queue", [&engine] {
        engine.popups().getPopupMgr().resumeQueue();
        engine.popups().closeIdleWaitNotices();
    });
    // The autopilot asks for no new action while a modal popup is open, though the other stages go
    // on.
    guard("tick: autopilot", [&engine] {
        if (!engine.popups().getPopupMgr().isModal()) MyProfile::getInstance().gameMgr().askNewAction();
    });
}

}  // namespace vostrane
