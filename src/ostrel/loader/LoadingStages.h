/// How the loading code reaches the managers of languages, sounds and fonts, which are built on top of it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/Callback.h"
#include "platform/core/Singleton.h"

namespace ostrel {

/// The preload fills these in. Until then each has nothing to do and is done at once.
struct LoadingStages : Singleton<LoadingStages> {
    using Stage = std::function<void(const std::vector<std::string>& names, const Callback<>& done)>;

    static void nothingToDo(const std::vector<std::string>& /*names*/, const Callback<>& done) { done(); }

    Stage languages = nothingToDo;
    Stage sounds = nothingToDo;
    Stage fonts = nothingToDo;

    /// Loads the registered font packs again, for a new language. Takes no names.
    Stage reloadFonts = nothingToDo;
};

}  // namespace ostrel
