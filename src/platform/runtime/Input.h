/// Hands fingers, the mouse and the keyboard to the display list that they concern.
#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "platform/display/TextInput.h"
#include "platform/display/Touch.h"

union SDL_Event;

namespace platform {

/// The native list lies on top: a press on one of its nodes becomes a click there and never reaches the GPU list.
class Input {
public:
    /// Also follows the window's life cycle and a loss of the GPU context.
    void handle(const SDL_Event& event);

    void pointer(int id, TouchPhase phase, Point position);
    void type(std::string_view text);
    void press(Key key);

    /// Whether the mouse is over something that asks for the hand cursor.
    bool wantsHandCursor() const;

private:
    void handleFinger(const SDL_Event& event, TouchPhase phase);
    void handleWindow(const SDL_Event& event);
    void handleKey(const SDL_Event& event);

    std::optional<Point> _mouse;
    std::set<int> _nativePresses;
};

}  // namespace platform
