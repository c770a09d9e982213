/// What the map and the interface ask of the engine as the stage of the game: its root and its switches.
#pragma once

#include "platform/display/Sprite.h"
#include "vostrane/game/InstalledHost.h"
#include "vostrane/game/VostraneGameEngineEvent.h"

namespace vostrane {

/// The engine installs its EngineStage as this host; tests of one screen install support::FakeStage.
class StageHost {
public:
    static StageHost& getInstance() { return installedHost<StageHost>("StageHost"); }

    virtual ~StageHost() = default;

    /// The root of the display list, in design units. It sends the VostraneGameEngineEvents.
    virtual Sprite& root() = 0;

    /// True once the map has been built.
    virtual bool isInGame() const = 0;

    /// Stops or resumes the road traffic. There is no counter: the last call wins.
    virtual void switchPause(bool pause) = 0;

    virtual void muteSound() = 0;
    virtual bool isAutoPilotActivated() const = 0;
};

}  // namespace vostrane
