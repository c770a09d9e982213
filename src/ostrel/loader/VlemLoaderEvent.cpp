/*
 * Renders an event as bracketed text that starts with its type, adding the description for
 * PROGRESS and ERROR, and the byte counts for PROGRESS alone.
 */
#include "ostrel/loader/VlemLoaderEvent.h"

#include <fmt/core.h>

namespace ostrel {

std::string VlemLoaderEvent::toString() const {
    std::string text = fmt::format("[VlemLoaderEvent type=\"{}\"", type());
    if (type() == PROGRESS || type() == ERROR) text += fmt::format(" description=\"{}\"", description);
    if (type() == PROGRESS) {
        text += fmt::format(" currentLoaded={} currentTotal={} totalLoaded={} totalTotal={}", currentLoaded,
                            currentTotal, totalLoaded, totalTotal);
    }
    return text + "]";
}

}  // namespace ostrel
