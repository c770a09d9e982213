/// The top of the GPU display list; its coordinates are the window's pixels.
#pragma once

#include <cstdint>

#include "platform/display/Sprite.h"

namespace platform {

class TextInput;

/// Sends `DisplayEvent::ENTER_FRAME` on every frame of a started display, and hears every touch.
class Stage final : public Sprite {
public:
    /// The mouse button was released, wherever; the mouse has left the window.
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_LEAVE = "mouseLeave";

    Stage();

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    void setStageSize(int width, int height);

    /// The background, 0xRRGGBB.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { _color = color; }

    /// The control that takes the keyboard, or none.
    std::shared_ptr<TextInput> focus() const { return _focus.lock(); }
    void setFocus(const std::shared_ptr<TextInput>& input);

    /// Answers the stage itself where there is no child.
    DisplayObject* hitTest(Point point, bool forTouch = false) override;

private:
    int _stageWidth = 0;
    int _stageHeight = 0;
    std::uint32_t _color = 0x000000;
    std::weak_ptr<TextInput> _focus;
};

}  // namespace platform
