/// Makes this folder's node classes known to symbol libraries.
#pragma once

namespace ostrel {

/// A symbol may then name `BitmapMovieClip` or `Invisible`, in "net.korvel.ostrel.effects", as its base.
void registerEffectClasses();

}  // namespace ostrel
