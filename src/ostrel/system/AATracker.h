/// The base of trackers: the moments of a game that one may want to report.
#pragma once

namespace ostrel {

class AATracker {
public:
    virtual ~AATracker() = default;

    virtual void gameLoaded() {}
    virtual void gameStarted() {}
    virtual void gameEnded() {}
    virtual void levelStarted() {}
    virtual void levelEnded() {}
};

}  // namespace ostrel
