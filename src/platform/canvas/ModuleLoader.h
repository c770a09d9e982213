/// A sprite that loads a symbol library into the application's domain and then holds the library's root.
#pragma once

#include "platform/canvas/Sprite.h"
#include "platform/core/Files.h"

namespace platform::native {

class ModuleLoader : public Sprite {
public:
    /// Sends Event::COMPLETE in a later turn. A library that is missing or faulty is logged, and nothing is sent.
    void load(const Path& file);
};

}  // namespace platform::native
