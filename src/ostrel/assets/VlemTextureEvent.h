/// What the texture manager announces.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/core/Event.h"

namespace ostrel {

class VlemTextureEvent : public Event {
public:
    /// One more sheet of a batch has been uploaded or unloaded.
    static constexpr std::string_view PROGRESS = "TextureEvent.PROGRESS";
    static constexpr std::string_view COMPLETE = "TextureEvent.COMPLETE";
    static constexpr std::string_view ASK_RESTORE = "TextureEvent.ASK_RESTORE";
    /// The GPU context is new, and only the loading texture can be drawn yet.
    static constexpr std::string_view RESTORING = "TextureEvent.RESTORING";
    /// Every texture can be drawn: after a restore, or shortly after an activation that needed none.
    static constexpr std::string_view RESTORED = "TextureEvent.RESTORED";

    explicit VlemTextureEvent(std::string_view type, int sheetsDone = 0, int sheetsInBatch = 0)
        : Event(type), current(sheetsDone), total(sheetsInBatch) {}

    int current;
    int total;
};

}  // namespace ostrel
