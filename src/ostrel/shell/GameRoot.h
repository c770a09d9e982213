/// What the start-up chain asks of the root object of the GPU display list.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/core/Callback.h"
#include "platform/display/Sprite.h"

namespace ostrel {

class GameRoot : public Sprite {
public:
    /// Must call `onAllocated` exactly once. The sprite sheets and the GUI descriptions are in place.
    virtual void mallocInGameAssets(Callback<> onAllocated) = 0;
};

}  // namespace ostrel
