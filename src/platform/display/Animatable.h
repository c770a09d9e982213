/// Something that an animation clock can advance.
#pragma once

namespace platform {

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

}  // namespace platform
