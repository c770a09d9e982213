/// The one window of the program, with its cursor and its keyboard.
#pragma once

#include <string>

struct SDL_Cursor;
struct SDL_Window;

namespace platform {

enum class WindowMode {
    /// A window on a desktop, the whole screen on a phone or a tablet.
    OnScreen,
    /// Drawn in memory: it needs no display server.
    OffScreen,
};

class Window {
public:
    /// Throws when no window can be opened.
    Window(WindowMode mode, const std::string& title, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* handle() const { return _handle; }
    int width() const { return _width; }
    int height() const { return _height; }

    /// Neither minimised nor hidden: what is drawn can be seen.
    bool isShown() const;

    void showHandCursor(bool hand);
    /// On a device this brings up the keyboard.
    void acceptText(bool accept);

private:
    SDL_Window* _handle = nullptr;
    SDL_Cursor* _handCursor = nullptr;
    int _width = 0;
    int _height = 0;
    bool _showsHand = false;
};

}  // namespace platform
