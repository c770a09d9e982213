#include "platform/runtime/Window.h"

#include <SDL.h>

#include <string_view>

#include "platform/core/Error.h"
#include "platform/runtime/LostDisplay.h"

#if defined(__SANITIZE_ADDRESS__)
/// The GL driver holds memory in its static variables. Were it unloaded with its last context, the leak checker would
/// report that memory as lost; kept loaded, it needs no suppression, and a texture that we do leak still shows.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// On a desktop SDL connects to the session bus, and its shutdown leaves a buffer of that connection behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// The checker guesses the size of a loaded library's thread-local block from its address, and crashes at exit when
/// the guess is wrong. Those blocks count as reachable without it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace platform {
namespace {

#if defined(__IPHONEOS__) || defined(__ANDROID__)
constexpr Uint32 WINDOW_FLAGS = SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP;
#else
constexpr Uint32 WINDOW_FLAGS = SDL_WINDOW_OPENGL;
#endif

void startVideo(WindowMode mode) {
    if (mode == WindowMode::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would turn an interrupt into a request to quit, which nobody reads off screen.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open the screen: {}", SDL_GetError());
    LostDisplay::watch();

    // Without a display server SDL falls back on its off-screen driver, and the game would run unseen for ever.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("cannot open the screen: no display was found (SDL_VIDEODRIVER=offscreen runs without one)");
    }

    // What the renderer will ask for; otherwise it closes the window and opens it again.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
}

}  // namespace

Window::Window(WindowMode mode, const std::string& title, int width, int height) {
    startVideo(mode);
    _handle =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, WINDOW_FLAGS);
    if (!_handle) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("cannot open a window of {}x{}: {}", width, height, reason);
    }
    SDL_GetWindowSize(_handle, &_width, &_height);
    _handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    acceptText(false);
}

Window::~Window() {
    SDL_FreeCursor(_handCursor);
    SDL_DestroyWindow(_handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::isShown() const {
    return (SDL_GetWindowFlags(_handle) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::showHandCursor(bool hand) {
    if (hand == _showsHand || !_handCursor) return;
    _showsHand = hand;
    SDL_SetCursor(hand ? _handCursor : SDL_GetDefaultCursor());
}

void Window::acceptText(bool accept) {
    if (accept == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (accept) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace platform
