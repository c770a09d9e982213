/// Ties the managers of languages, sounds and fonts to the loading code, which lies below them.
#pragma once

namespace ostrel {

/// Fills LoadingStages. The preload does so at its launch.
void installLoadingStages();

}  // namespace ostrel
