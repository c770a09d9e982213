/*
 * Converts a touch's position from the stage's pixels into an object's own coordinates.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

namespace platform {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

}  // namespace platform
