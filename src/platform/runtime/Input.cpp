/*
 * Translates SDL events into touches, typed text, key presses and changes of the event loop's
 * state. Mouse and fingers meet in `pointer`, which decides at the start of a press whether the
 * native list or the GPU display list gets it, and keeps to that until the release. Text and keys
 * go to the input that has the focus on the GPU stage, and are dropped when there is none.
 */
#include "platform/runtime/Input.h"

#include <SDL.h>

#include "platform/canvas/Stage.h"
#include "platform/core/EventLoop.h"
#include "platform/display/Display.h"

namespace platform {
namespace {

Point pointAt(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

bool isOnNativeNode(Point position) {
    return native::Stage::getInstance().hitTest(position) != nullptr;
}

// Keys for editing only; characters arrive as SDL_TEXTINPUT instead. Both Enter keys count as
// Return.
std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

}  // namespace

void Input::handle(const SDL_Event& event) {
    auto& loop = EventLoop::getInstance();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return pointer(Touch::MOUSE_ID, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                           pointAt(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            // Motion is a drag only while the left button is held; otherwise it is a hover.
            return pointer(Touch::MOUSE_ID,
                           event.motion.state & SDL_BUTTON_LMASK ? TouchPhase::Moved : TouchPhase::Hover,
                           pointAt(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN: return handleFinger(event, TouchPhase::Began);
        case SDL_FINGERMOTION: return handleFinger(event, TouchPhase::Moved);
        case SDL_FINGERUP: return handleFinger(event, TouchPhase::Ended);
        case SDL_TEXTINPUT: return type(event.text.text);
        case SDL_KEYDOWN: return handleKey(event);
        case SDL_WINDOWEVENT: return handleWindow(event);
        case SDL_APP_WILLENTERBACKGROUND: return loop.setActive(false);
        case SDL_APP_DIDENTERFOREGROUND: return loop.setActive(true);
        case SDL_RENDER_DEVICE_RESET: return Display::getInstance().rebuildContext();
        case SDL_APP_TERMINATING:
        // Only asks the loop to end; the program's exit status is settled after that.
        case SDL_QUIT: return loop.exit(EXIT_SUCCESS);
        default: return;
    }
}

void Input::pointer(int id, TouchPhase phase, Point position) {
    auto& display = Display::getInstance();
    if (id == Touch::MOUSE_ID) _mouse = position;
    if (phase == TouchPhase::Began) {
        // A press whose release never came may have left its number here, and would otherwise
        // claim this new one.
        _nativePresses.erase(id);
        if (isOnNativeNode(position)) _nativePresses.insert(id);
    }

    // Only the start of a press is tested against the native nodes. A drag that began on the GPU
    // list stays there even when it crosses a native node, and hovering reaches the GPU list too.
    if (!_nativePresses.contains(id)) {
        display.touch(id, phase, position);
    } else if (phase == TouchPhase::Ended) {
        // Forgotten before the click, so an exception from the click leaves no entry behind. The
        // click goes to the place of the release, not to that of the press.
        _nativePresses.erase(id);
        native::Stage::getInstance().click(position);
    }
    // The stage hears of each release of the mouse, also when the press belonged to a native node.
    if (id == Touch::MOUSE_ID && phase == TouchPhase::Ended) display.stage().dispatchEvent(Event(Stage::MOUSE_UP));
}

void Input::type(std::string_view text) {
    if (const auto input = Display::getInstance().stage().focus()) input->type(text);
}

void Input::press(Key key) {
    if (const auto input = Display::getInstance().stage().focus()) input->press(key);
}

bool Input::wantsHandCursor() const {
    // The position is empty until the first mouse event and after the mouse has left the window. A
    // native node hides whatever lies below it from this test.
    return _mouse && !isOnNativeNode(*_mouse) && Display::getInstance().wantsHandCursor(*_mouse);
}

void Input::handleFinger(const SDL_Event& event, TouchPhase phase) {
    // A system may name a finger by any number; its low bits tell it from the others that are down.
    constexpr SDL_FingerID ID_MASK = 0x3FFFFFFF;
    const Stage& stage = Display::getInstance().stage();
    // The mask leaves 30 bits, and the added 1 keeps finger 0 apart from the mouse. SDL gives
    // finger positions as fractions of the window: 0.5 on a stage 800 wide is 400.
    pointer(Touch::MOUSE_ID + 1 + static_cast<int>(event.tfinger.fingerId & ID_MASK), phase,
            {event.tfinger.x * static_cast<double>(stage.stageWidth()),
             event.tfinger.y * static_cast<double>(stage.stageHeight())});
}

void Input::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return EventLoop::getInstance().setActive(false);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return EventLoop::getInstance().setActive(true);
        case SDL_WINDOWEVENT_LEAVE:
            // Without this the hand cursor would still be judged by the last place inside the
            // window.
            _mouse.reset();
            return Display::getInstance().stage().dispatchEvent(Event(Stage::MOUSE_LEAVE));
        default: return;
    }
}

void Input::handleKey(const SDL_Event& event) {
    // Other keys are ignored. A held key repeats, since SDL sends further SDL_KEYDOWN events for
    // it.
    if (const auto key = keyOf(event.key.keysym.sym)) press(*key);
}

}  // namespace platform
