/// What a VlemLoader reports.
#pragma once

#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/core/Event.h"

namespace ostrel {

/// COMPLETE, which it has from Event, describes the names of the run joined by ",".
class VlemLoaderEvent final : public Event {
public:
    static constexpr std::string_view PROGRESS = "progress";
    static constexpr std::string_view CURRENT_COMPLETE = "currentComplete";
    static constexpr std::string_view END = "end";
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view LOADINGBAR_READY = "VlemLoaderEvent.LOADINGBAR_READY";

    explicit VlemLoaderEvent(std::string_view type, std::string text = {})
        : Event(type), description(std::move(text)) {}

    std::string toString() const;

    std::string description;

    /// With ERROR: why the file could not be loaded.
    std::string reason;

    /// With PROGRESS: the bytes of the file in flight and of the run, and the files done, a fraction included.
    double currentLoaded = -1;
    double currentTotal = -1;
    double totalLoaded = -1;
    double totalTotal = -1;
    double filesLoaded = -1;
    int nbFiles = -1;
};

}  // namespace ostrel
