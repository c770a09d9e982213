/*
 * Builds the whole flight at creation, as two tweens in a row on one timeline. Its completion asks
 * the manager to remove it, which leads back to `destroy`.
 */
#include "vostrane/gui/hud/XpTween.h"

#include "ostrel/utils/UtilsObject.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "vostrane/gui/hud/XpGUIMgr.h"
#include "vostrane/gui/hud/XpSprite.h"

namespace vostrane {

void XpTween::onCreated() {
    _id = UtilsObject::generateHashCode(*this);

    // A smaller y is higher up: from 100 the text starts at 80, springs to 55 and fades out at 30,
    // in 2.3 seconds with the pause.
    const double start = _sprite->y() - AMP_STEP_0;
    _sprite->setY(start);
    _sprite->setAlpha(0);

    const auto flight = create<Timeline>(this);
    flight->append(Tween::to(_sprite.get(), DURATION_STEP_1, {.easing = easing::elasticOut},
                             tween::y(start - AMP_STEP_1), tween::alpha(1)));
    flight->append(Tween::to(_sprite.get(), DURATION_STEP_3, {.delay = DURATION_STEP_2},
                             tween::y(start - AMP_STEP_1 - AMP_STEP_2), tween::alpha(0)));
    flight->setOnComplete({this, [this] { _manager.removeTween(_id); }});
}

// Reached at the flight's end, and earlier when the manager clears all its flights.
void XpTween::destroy() {
    _sprite->removeFromParent();
    dropCallbacks();
}

}  // namespace vostrane
