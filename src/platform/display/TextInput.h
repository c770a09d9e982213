/// A one-line text-input control. It draws only its text and its caret: the caller supplies the background.
#pragma once

#include <optional>
#include <string>

#include "platform/canvas/TextFormat.h"
#include "platform/core/Clock.h"
#include "platform/display/Sprite.h"

namespace platform {

class Image;
class Quad;
class Texture;

/// The keys that a text-input control knows beside text itself.
enum class Key { Return, Backspace, Delete, Left, Right, Home, End };

/// Gains the focus when touched; loses it on a touch elsewhere, or on leaving the stage.
class TextInput : public Sprite {
public:
    static constexpr std::string_view FOCUS_IN = "TextInput.FOCUS_IN";
    static constexpr std::string_view FOCUS_OUT = "TextInput.FOCUS_OUT";
    /// The text has changed, by the keyboard or by `setText`.
    static constexpr std::string_view CHANGE = Event::CHANGE;
    /// Return was pressed.
    static constexpr std::string_view ENTER = "TextInput.ENTER";

    TextInput(double width, double height);

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    /// Shown, faded, while the control has neither text nor focus.
    const std::string& prompt() const { return _prompt; }
    void setPrompt(std::string prompt);
    /// How many characters can be typed; 0 for no limit.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int count) { _maxChars = count; }
    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);

    bool hasFocus() const { return !_focusedOn.expired(); }
    /// Does nothing off the stage.
    void setFocus();
    void clearFocus();

    /// Inserts at the caret as much of the text as fits, without its control characters.
    void type(std::string_view text);
    void press(Key key);

    Rect extent(const Matrix& transform) const override;
    DisplayObject* hitTest(Point point, bool forTouch = false) override;
    void render(Painter& painter, const Placement& placement) override;

protected:
    /// It draws its text for the resolution at which it is placed, and the caret as the time says.
    bool changesOnRender() const override { return true; }

private:
    friend class Stage;

    void onFocusChanged(Stage* focusedOn);
    void edit(std::size_t from, std::size_t to, std::u32string_view replacement);
    void moveCaret(std::size_t index);
    void redraw(double resolution);
    void showPicture(std::shared_ptr<Texture> texture, double resolution);

    Rect _box;
    std::string _text;
    std::string _prompt;
    TextFormat _format;
    int _maxChars = 0;
    /// In characters.
    std::size_t _caretIndex = 0;
    Milliseconds _caretMovedAt = 0;
    std::weak_ptr<Stage> _focusedOn;
    /// Pixels to a unit at which the text was last drawn; none when it must be drawn again.
    std::optional<double> _drawnResolution;
    std::shared_ptr<Image> _picture;
    std::shared_ptr<Quad> _caret;
};

}  // namespace platform
