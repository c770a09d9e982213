/// Diagnostics. Only errors reach standard error unless the level is lowered (VOSTRANE_LOG=debug|info|warning).
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace platform::log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

void setLevel(Level level);

/// Sends every line, whatever its level, to `sink` instead of standard error. An empty sink undoes that.
void setSink(Sink sink);

void write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void debug(fmt::format_string<const Args&...> format, const Args&... arguments) {
    write(Level::Debug, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void info(fmt::format_string<const Args&...> format, const Args&... arguments) {
    write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void warning(fmt::format_string<const Args&...> format, const Args&... arguments) {
    write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void error(fmt::format_string<const Args&...> format, const Args&... arguments) {
    write(Level::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace platform::log
