/*
 * Checks an address, then hands it to a replaceable opener, which is SDL_OpenURL at first.
 */
#include "platform/runtime/Browser.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

bool isWebAddress(std::string_view url) {
    const std::string lowered = toLowerCase(url);
    const auto hasScheme = [&](std::string_view scheme) { return lowered.starts_with(scheme) && lowered != scheme; };
    // Unsigned, so that the bytes of UTF-8 text from 0x80 up do not count as less than a space.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == '\x7F'; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isControl);
}

}  // namespace

Browser::Browser() : _opener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

bool Browser::open(std::string_view url) const {
    url = trim(url);
    if (!isWebAddress(url)) {
        log::error("not opening \"{}\": it is no http or https address", url);
        return false;
    }
    // Inner spaces pass the check and are escaped here: "b c" becomes "b%20c".
    const bool opened = _opener(replaceAll(url, " ", "%20"));
    if (!opened) log::error("cannot open \"{}\" in a browser", url);
    return opened;
}

}  // namespace platform
