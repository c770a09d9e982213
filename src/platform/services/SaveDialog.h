/// Offers a file to the user for saving.
#pragma once

#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Singleton.h"

namespace platform {

/// This one asks nothing: it writes the file under the proposed name into the storage folder. A system that has a
/// dialog of its own installs a subclass with `installSingleton`.
class SaveDialog : public Singleton<SaveDialog> {
public:
    virtual ~SaveDialog() = default;

    /// Calls `onSaved` in a later turn, unless the user declines. Throws when the file cannot be written.
    virtual void save(std::string_view proposedName, std::string_view content, Callback<> onSaved);
};

}  // namespace platform
