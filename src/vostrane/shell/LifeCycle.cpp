/*
 * Deactivation pauses the stage and the interpolation and mutes the sound. Activation brings back
 * only the sound; the rest waits until the texture manager reports its textures restored. That
 * step dispatches APP_REACTIVATED on the engine, which this class also hears, to remove the
 * restore popup and refresh the profile and the friends bar. Two flags record what is still to be
 * undone, and a timer started at each activation uses them to catch up.
 */
#include "vostrane/shell/LifeCycle.h"
#include "vostrane/game/VostraneGameEngineEvent.h"

#include "ostrel/assets/VlemTextureMgr.h"
#include "platform/audio/Mixer.h"
#include "platform/core/EventLoop.h"
#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/gui/base/GUIMgr.h"
#include "vostrane/gui/notices/RestoreContextLoader.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/ProfileRefresh.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/shell/VostraneEngine.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

/// Before everything else that hears of an activation.
constexpr int ACTIVATE_PRIORITY = 100;

/// Far longer than the texture manager waits, after a return, for a lost context to show.
constexpr Milliseconds RETURN_PATIENCE = 2000;

/// A phone forgets this when it switches applications.
void useAmbientSound() {
    Mixer::getInstance().setPlaybackMode(Mixer::PlaybackMode::Ambient);
}

}  // namespace

LifeCycle::LifeCycle(VostraneGameEngine& engine) : _engine(engine) {
    useAmbientSound();
    engine.addEventListener(VostraneGameEngineEvent::APP_REACTIVATED, this, &LifeCycle::onAppReactivated);
}

void LifeCycle::follow() {
    EventLoop::getInstance().addEventListener(EventLoop::ACTIVATE, this, &LifeCycle::onActivate, ACTIVATE_PRIORITY);
    EventLoop::getInstance().addEventListener(EventLoop::DEACTIVATE, this, &LifeCycle::onDeactivate);
    VlemTextureMgr::getInstance().addEventListener(VlemTextureEvent::RESTORING, this, &LifeCycle::onTexturesRestoring);
    VlemTextureMgr::getInstance().addEventListener(VlemTextureEvent::RESTORED, this, &LifeCycle::onTexturesRestored);
}

void LifeCycle::onDeactivate() {
    // Set before the other steps, so that if one of them throws, `takeUpIfStranded` still finds
    // the game paused.
    _isPaused = true;
    _engine.stage().switchPause(true);
    VostraneEngine::getInstance().pauseInterPolate();
    SoundMgrVostrane::setMute(true);
    useAmbientSound();
}

void LifeCycle::onActivate() {
    // Started first, so that the watch is running even if a later step here throws.
    _returnWatch.startOnce(RETURN_PATIENCE, {this, &LifeCycle::takeUpIfStranded});
    SoundMgrVostrane::setMute(false);
    useAmbientSound();
}

void LifeCycle::onTexturesRestoring() {
    // The flag stays set until the popup is removed, so a repeated RESTORING adds no second one.
    if (!std::exchange(_showsRestorePopup, true)) _engine.popups().addPopUp(create<RestoreContextLoader>(), TOP, MODAL);
}

void LifeCycle::onTexturesRestored() {
    _isPaused = false;
    _engine.stage().switchPause(false);
    VostraneEngine::getInstance().startInterPolate();
    _engine.dispatchEvent(VostraneGameEngineEvent(VostraneGameEngineEvent::APP_REACTIVATED));
}

void LifeCycle::takeUpIfStranded() {
    // Nothing is lost by leaving here: the next activation starts the watch again, and a
    // restoration under way ends in `onTexturesRestored`.
    if (!EventLoop::getInstance().isActive() || VlemTextureMgr::getInstance().isRestoring()) return;
    if (_isPaused) {
        // Still paused means the whole return is missing. If only the popup is left, the game
        // already runs and just the last step is repeated.
        onTexturesRestored();
    } else if (_showsRestorePopup) {
        onAppReactivated();
    }
}

void LifeCycle::onAppReactivated() {
    if (std::exchange(_showsRestorePopup, false)) {
        _engine.popups().getPopupMgr().removeAllPopupFromClass(popUpClass<RestoreContextLoader>);
    }
    // Before the town is built, only the popup has to go.
    if (!_engine.stage().isInGame()) return;
    _engine.profileRefresh().onReactivated();
    _engine.getGUIMgr()->refreshFriendsNav();
}

}  // namespace vostrane
