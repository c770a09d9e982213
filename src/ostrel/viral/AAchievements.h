/// The base of a game's achievements, with a hook for each stage of a play.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/core/Singleton.h"

namespace ostrel {

class AAchievements : public Object {
public:
    /// A plain instance, apart from that of any subclass.
    static AAchievements& getInstance() { return singleton<AAchievements>(); }

    virtual void gameLoaded() {}
    virtual void gameStarted() {}
    virtual void gameEnded() {}
    virtual void levelStarted() {}
    virtual void levelEnded() {}
};

}  // namespace ostrel
