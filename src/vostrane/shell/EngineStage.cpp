/*
 * Forwards the game's switches: pause as an event on the root sprite, mute to the sound manager,
 * the autopilot question to the debug tools.
 */
#include "vostrane/shell/EngineStage.h"

#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/shell/DebugTools.h"

namespace vostrane {

// A request made before `enterGame` is dropped, not kept for later.
void EngineStage::switchPause(bool pause) {
    if (_inGame) _root.dispatchEvent(VostraneGameEngineEvent(VostraneGameEngineEvent::SWITCH_PAUSE, pause));
}

void EngineStage::muteSound() {
    SoundMgrVostrane::setMute(!SoundMgrVostrane::isMute());
}

bool EngineStage::isAutoPilotActivated() const {
    return _debugTools.isAutoPilotActivated();
}

}  // namespace vostrane
