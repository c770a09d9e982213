/// Advances every running tween and timeline once a frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Singleton.h"

namespace platform {

class Playable;

class TweenClock : public Object, public Singleton<TweenClock> {
public:
    TweenClock();

    void add(std::shared_ptr<Playable> playable);

    /// Stops advancing it; a timeline does that from now on.
    void release(const Playable& playable);

    std::size_t activeCount() const;

private:
    struct Entry {
        std::shared_ptr<Playable> playable;
        Milliseconds lastTime;
    };

    void onFrame();

    std::vector<Entry> _entries;
};

}  // namespace platform
