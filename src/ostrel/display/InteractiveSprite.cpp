/*
 * Reports a hit on a child as a hit on the container itself, and numbers new instances from one
 * shared counter, beginning with "isinstance0".
 */
#include "ostrel/display/InteractiveSprite.h"

#include <fmt/format.h>

#include "platform/core/Singleton.h"

namespace ostrel {
namespace {

struct InteractiveSprites {
    bool defaultTouchChildren = false;
    std::uint32_t count = 0;
};

}  // namespace

void InteractiveSprite::setDefaultTouchChildren(bool touchChildren) {
    singleton<InteractiveSprites>().defaultTouchChildren = touchChildren;
}

InteractiveSprite::InteractiveSprite() : _touchChildren(singleton<InteractiveSprites>().defaultTouchChildren) {
    setName(fmt::format("isinstance{}", singleton<InteractiveSprites>().count++));
}

DisplayObject* InteractiveSprite::hitTest(Point point, bool forTouch) {
    DisplayObject* hit = Sprite::hitTest(point, forTouch);
    // A miss stays null; with `_touchChildren` set, the object found is returned as it is.
    return hit && !_touchChildren ? this : hit;
}

}  // namespace ostrel
