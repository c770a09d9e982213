/// The engine as the stage of the game: its root, whether the town is up, and the game's switches.
#pragma once

#include "vostrane/game/StageHost.h"

namespace vostrane {

class DebugTools;

class EngineStage final : public StageHost {
public:
    EngineStage(Sprite& root, const DebugTools& debugTools) : _root(root), _debugTools(debugTools) {}

    Sprite& root() override { return _root; }
    bool isInGame() const override { return _inGame; }
    void switchPause(bool pause) override;
    void muteSound() override;
    bool isAutoPilotActivated() const override;

    /// The town has been built.
    void enterGame() { _inGame = true; }

private:
    Sprite& _root;
    const DebugTools& _debugTools;
    bool _inGame = false;
};

}  // namespace vostrane
