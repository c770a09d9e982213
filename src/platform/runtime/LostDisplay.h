/// Ends the program at once when the connection to its X display breaks.
#pragma once

#include <cstdlib>

namespace platform::LostDisplay {

/// The exit status of a program whose display went away while it ran.
inline constexpr int EXIT_STATUS = EXIT_FAILURE;

/// From now on, a broken connection of SDL's to an X display ends the program, with a line on standard error. Xlib's
/// own answer is `exit`, after which SDL would wait for ever on the dead connection. Nothing for other video drivers.
void watch();

/// The program is ending with this status; a display lost from now on ends it with the same.
void setEndingStatus(int status);

}  // namespace platform::LostDisplay
