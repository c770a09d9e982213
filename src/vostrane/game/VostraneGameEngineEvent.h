/// What the engine announces, on `StageHost::root()`.
#pragma once

#include "platform/core/PayloadEvent.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// `datas`, with SWITCH_PAUSE: true to pause, false to resume.
class VostraneGameEngineEvent : public PayloadEvent<bool> {
public:
    /// The profile, the achievements and their thumbnails are ready.
    static constexpr std::string_view READY = "VostraneGameEngineEvent.READY";
    static constexpr std::string_view SWITCH_PAUSE = "VostraneGameEngineEvent.SWITCH_PAUSE";
    /// The application is active again and its textures can be drawn.
    static constexpr std::string_view APP_REACTIVATED = " VostraneGameEngineEvent.APP_REACTIVATED";

    using PayloadEvent::PayloadEvent;
};

}  // namespace vostrane
