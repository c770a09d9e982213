/*
 * The constructor copies one shared default into the new sprite, so changing it does not touch
 * sprites already made.
 */
#include "ostrel/display/StaticSprite.h"

#include "platform/core/Singleton.h"

namespace ostrel {
namespace {

struct StaticSprites {
    bool defaultTouchable = false;
};

}  // namespace

void StaticSprite::setDefaultTouchable(bool touchable) {
    singleton<StaticSprites>().defaultTouchable = touchable;
}

StaticSprite::StaticSprite() {
    setTouchable(singleton<StaticSprites>().defaultTouchable);
}

}  // namespace ostrel
