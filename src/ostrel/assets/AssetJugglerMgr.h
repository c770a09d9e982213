/// Holds the main animation clock. It moves once the game has added it to the display's own clock.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/core/Singleton.h"
#include "platform/display/AnimationClock.h"

namespace ostrel {

class AssetJugglerMgr : public Singleton<AssetJugglerMgr> {
public:
    AnimationClock& mainJuggler() const { return *_inGameJuggler; }

private:
    std::shared_ptr<AnimationClock> _inGameJuggler = create<AnimationClock>();
};

}  // namespace ostrel
