#include "platform/runtime/LostDisplay.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/core/Log.h"

// Last: Xlib defines words such as None and Status as macros.
#include <X11/Xlib.h>

namespace platform::LostDisplay {
namespace {

std::optional<int> endingStatus;

/// Xlib wants no return from here. Leaving through `_Exit` runs neither destructors nor SDL: the saves are already on
/// disk, since they are written when they change.
int endProgram(Display* display) {
    log::error("the connection to the display {} is lost", DisplayString(display));
    std::fflush(nullptr);
    std::_Exit(endingStatus.value_or(EXIT_STATUS));
}

}  // namespace

void watch() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    XSetIOErrorHandler(&endProgram);
    // A write to a display that has gone would otherwise end the program by SIGPIPE, before Xlib can tell it.
    std::signal(SIGPIPE, SIG_IGN);
}

void setEndingStatus(int status) {
    endingStatus = status;
}

}  // namespace platform::LostDisplay
