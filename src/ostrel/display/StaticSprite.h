/// A container that takes no touches until it is made touchable.
#pragma once

#include "ostrel/display/InteractiveSprite.h"

namespace ostrel {

class StaticSprite : public InteractiveSprite {
public:
    /// What instances made from now on start with; false at first.
    static void setDefaultTouchable(bool touchable);

    StaticSprite();
};

}  // namespace ostrel
