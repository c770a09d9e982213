/*
 * Enters two node classes in the shared class registry under their qualified names, the names by
 * which a symbol gives its base.
 */
#include "ostrel/effects/EffectClasses.h"

#include "ostrel/effects/BitmapMovieClip.h"
#include "ostrel/effects/StateMarkers.h"
#include "platform/canvas/Domain.h"

namespace ostrel {

void registerEffectClasses() {
    auto& classes = native::NodeClasses::getInstance();
    classes.add<BitmapMovieClip>("net.korvel.ostrel.effects.BitmapMovieClip");
    classes.add<Invisible>("net.korvel.ostrel.effects.Invisible");
}

}  // namespace ostrel
