/*
 * Edits a line of text by character index and shows it as a picture below a caret quad. Typing,
 * deleting and `setText` go through `edit`, which places the caret by `moveCaret`. Changes merely
 * clear `_drawnResolution`, and the next `render` draws the text again, so several edits between
 * two frames cost one drawing. The stage decides who has the focus and reports it through
 * `onFocusChanged`.
 */
#include "platform/display/TextInput.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/FontRegistry.h"
#include "platform/canvas/TextField.h"
#include "platform/core/Convert.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

constexpr Milliseconds BLINK_HALF_PERIOD = 500;
constexpr double CARET_PIXELS = 2;
constexpr double PROMPT_ALPHA = 0.5;
constexpr double GUTTER = native::TextField::GUTTER;
/// The text is drawn at a multiple of this many pixels to a unit, so that a zoom does not redraw it on every frame.
constexpr double RESOLUTION_STEP = 0.25;
constexpr double MAX_RESOLUTION = 2;

bool isControl(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character < U'\xA0');
}

// Rounds the scale of the x axis up to the next step: 1.1 becomes 1.25. The result stays between
// 0.25, which a scale of zero gives too, and 2.
double resolutionFor(const Matrix& matrix) {
    const double scale = std::ceil(std::hypot(matrix.a, matrix.b) / RESOLUTION_STEP) * RESOLUTION_STEP;
    return scale > RESOLUTION_STEP ? std::min(scale, MAX_RESOLUTION) : RESOLUTION_STEP;
}

}  // namespace

TextInput::TextInput(double width, double height) : _box{0, 0, width, height}, _caret(create<Quad>(1, 1)) {
    addChild(_caret);
    addEventListener(DisplayEvent::REMOVED_FROM_STAGE, this, &TextInput::clearFocus);
}

void TextInput::setText(std::string_view text) {
    // Neither the limit of `maxChars` nor the control-character filter of `type` applies here.
    edit(0, decodeUtf8(_text).size(), decodeUtf8(text));
}

void TextInput::setPrompt(std::string prompt) {
    _prompt = std::move(prompt);
    _drawnResolution.reset();
}

void TextInput::setFormat(TextFormat format) {
    _format = std::move(format);
    _drawnResolution.reset();
}

void TextInput::setFocus() {
    if (Stage* top = stage()) top->setFocus(shared(this));
}

void TextInput::clearFocus() {
    // Goes by the remembered stage, because `REMOVED_FROM_STAGE` arrives when the control is
    // already detached.
    if (const auto top = _focusedOn.lock()) top->setFocus(nullptr);
}

void TextInput::type(std::string_view text) {
    std::u32string typed = decodeUtf8(text);
    std::erase_if(typed, isControl);
    if (_maxChars > 0) {
        // `setText` may have exceeded the limit, hence the floor of 0. With a limit of 10 and 8
        // characters present, typing 5 inserts the first 2.
        const auto room = std::max(_maxChars - static_cast<int>(decodeUtf8(_text).size()), 0);
        typed.resize(std::min(typed.size(), static_cast<std::size_t>(room)));
    }
    edit(_caretIndex, _caretIndex, typed);
}

void TextInput::press(Key key) {
    const std::size_t length = decodeUtf8(_text).size();
    // Both neighbours stop at the ends of the text, so Backspace at the start or Delete at the end
    // edits an empty range and sends no `CHANGE`.
    const std::size_t before = _caretIndex > 0 ? _caretIndex - 1 : 0;
    const std::size_t after = std::min(_caretIndex + 1, length);
    switch (key) {
        case Key::Return: return dispatchEvent(Event(ENTER));
        case Key::Backspace: return edit(before, _caretIndex, {});
        case Key::Delete: return edit(_caretIndex, after, {});
        case Key::Left: return moveCaret(before);
        case Key::Right: return moveCaret(after);
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(length);
    }
}

Rect TextInput::extent(const Matrix& transform) const {
    return transform.transformBounds(_box);
}

DisplayObject* TextInput::hitTest(Point point, bool forTouch) {
    if (forTouch && !(visible() && touchable())) return nullptr;
    return _box.contains(point) ? this : nullptr;
}

void TextInput::render(Painter& painter, const Placement& placement) {
    const double resolution = resolutionFor(placement.matrix);
    // An empty `_drawnResolution` differs from any number, so the first render redraws before
    // `_picture`, still null then, is read.
    if (_drawnResolution != resolution || !_picture->texture()->hasPixels()) redraw(resolution);
    // The caret shows for the first 500 ms after a move, then is hidden for 500: at 700 ms the
    // quotient is 1, which is odd.
    _caret->setVisible(hasFocus() && (monotonicTime() - _caretMovedAt) / BLINK_HALF_PERIOD % 2 == 0);
    Sprite::render(painter, placement);
}

void TextInput::onFocusChanged(Stage* focusedOn) {
    if (hasFocus() == (focusedOn != nullptr)) return;
    _focusedOn = shared(focusedOn);
    // Besides putting the caret at the end, this forces a redraw, which an empty control needs to
    // swap its prompt in or out.
    moveCaret(decodeUtf8(_text).size());
    dispatchEvent(Event(focusedOn ? FOCUS_IN : FOCUS_OUT));
}

// Replaces the characters from `from` up to, but not including, `to`; `from` must not exceed the
// length. Text and caret are both up to date before `CHANGE` goes out, so a listener may read or
// edit them.
void TextInput::edit(std::size_t from, std::size_t to, std::u32string_view replacement) {
    std::string edited = encodeUtf8(decodeUtf8(_text).replace(from, to - from, replacement));
    moveCaret(from + replacement.size());
    if (edited == _text) return;
    _text = std::move(edited);
    dispatchEvent(Event(CHANGE));
}

void TextInput::moveCaret(std::size_t index) {
    _caretIndex = index;
    _caretMovedAt = monotonicTime();
    _drawnResolution.reset();
}

void TextInput::redraw(double resolution) {
    const bool prompting = _text.empty() && !hasFocus();
    const auto field = create<native::TextField>();
    if (!FontRegistry::getInstance().has(_format.font)) field->setFontSource(native::FontSource::Device);
    field->setFormat(_format);
    field->setText(prompting ? _prompt : _text);

    // A text that is too long for the box shrinks, so that all of it stays in view.
    const double fieldWidth = std::max(_box.width, field->textWidth() + 2 * GUTTER);
    // A box 100 wide with a text that needs 200 gives 0.5; a text that fits gives 1.
    const double fit = _box.width / fieldWidth;
    field->setWidth(fieldWidth);
    const double top = (_box.height - (field->layout().lineHeight() + 2 * GUTTER) * fit) / 2;
    const Matrix fieldToBox = Matrix::scaling(fit, fit).then(Matrix::translation(0, top));

    const auto pixels = [&](double units) { return std::max(toInt32(std::ceil(units * resolution)), 1); };
    Bitmap bitmap(pixels(_box.width), pixels(_box.height));
    field->drawInto(bitmap, fieldToBox.then(Matrix::scaling(resolution, resolution)));
    showPicture(Texture::fromBitmap(bitmap), resolution);
    _picture->setAlpha(prompting ? PROMPT_ALPHA : 1);

    const Rect caret = Matrix::translation(GUTTER, GUTTER)
                           .then(fieldToBox)
                           .transformBounds(field->layout().caretAt(static_cast<int>(_caretIndex)));
    // The quad measures 1 by 1, so the matrix sets its size: at resolution 2 the caret is 1 unit
    // wide, which is 2 pixels of the picture.
    _caret->setMatrix({CARET_PIXELS / resolution, 0, 0, caret.height, caret.x, caret.y});
    _caret->setColor(_format.color);
    _drawnResolution = resolution;
}

void TextInput::showPicture(TexturePtr texture, double resolution) {
    if (_picture) _picture->removeFromParent();
    _picture = create<Image>(std::move(texture));
    _picture->setScale(1 / resolution);
    _picture->setSnapsToPixels(true);
    // Index 0 keeps the new picture beneath the caret.
    addChildAt(_picture, 0);
}

}  // namespace platform
