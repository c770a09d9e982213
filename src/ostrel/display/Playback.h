/// A container that drives its own animation, as an asset instance does. Tree walks do not look inside.
#pragma once

namespace ostrel {

class Playback {
public:
    virtual ~Playback() = default;
    virtual void play() = 0;
    virtual void pause() = 0;
};

}  // namespace ostrel
