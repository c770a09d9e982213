/// The game's command line: `[--size WxH] [--device KIND] [--storage DIR] [--package DIR] [key=value ...]`.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Environment;

/// Fills the environment from the arguments (without the program's name), the descriptor and the machine.
/// Gives the text to show in place of running when help or the version is asked for. Throws for a bad argument.
std::optional<std::string> readCommandLine(const std::string& applicationName,
                                           const std::vector<std::string>& arguments, Environment& environment);

}  // namespace platform
