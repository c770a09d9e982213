#include "ostrel/text/OstrelTextField.h"

#include <cmath>

#include "ostrel/system/Constants.h"
#include "ostrel/text/TextDescription.h"
#include "ostrel/text/VlemTextField.h"
#include "platform/core/Convert.h"
#include "platform/display/Image.h"

namespace ostrel {

OstrelTextField::OstrelTextField(std::shared_ptr<SharedTextDescription> description, std::string text)
    : _description(std::move(description)), _text(std::move(text)) {
    if (!_description) throw Error("the text field for \"{}\" has no description", _text);
}

std::shared_ptr<const TextDescription> OstrelTextField::description() const {
    return _description->current();
}

void OstrelTextField::setText(std::string text) {
    if (text == _text) return;
    // The one change that keeps what was drawn ahead: the very text that it was drawn for.
    std::unique_ptr<Expected> expected = std::exchange(_expected, nullptr);
    markForRedraw();
    if (expected && expected->text == text) _expected = std::move(expected);
    _text = std::move(text);
}

void OstrelTextField::setWidth(double width) {
    describe("width", toText(width));
}

void OstrelTextField::setHeight(double height) {
    describe("height", toText(height));
}

std::string OstrelTextField::fontName() const {
    return description()->format.font;
}

double OstrelTextField::fontSize() const {
    return description()->format.size;
}

void OstrelTextField::setFontSize(double size) {
    describe("size", toText(size));
}

bool OstrelTextField::bold() const {
    return description()->format.bold;
}

bool OstrelTextField::italic() const {
    return description()->format.italic;
}

bool OstrelTextField::underline() const {
    return description()->format.underline;
}

bool OstrelTextField::kerning() const {
    return description()->format.kerning;
}

std::uint32_t OstrelTextField::color() const {
    return description()->format.color;
}

void OstrelTextField::setColor(std::uint32_t color) {
    describe("color", fmt::format("{:06x}", color));
}

std::string OstrelTextField::hAlign() const {
    return std::string(textAlignName(description()->format.align));
}

void OstrelTextField::setHAlign(std::string_view align) {
    const auto parsed = parseTextAlign(align);
    if (!parsed || parsed == TextAlign::Justify) throw Error("Invalid horizontal align: {}", align);
    if (align != hAlign()) describe("align", align);
}

void OstrelTextField::setAutoScale(bool on) {
    if (std::exchange(_autoScale, on) != on) markForRedraw();
}

void OstrelTextField::setNativeFilters(Filters filters) {
    _filters = std::move(filters);
    markForRedraw();
}

void OstrelTextField::setColorTransform(const ColorTransform& transform) {
    _colorTransform = transform;
    markForRedraw();
}

void OstrelTextField::describe(std::string_view key, std::string_view value) {
    _description->set(key, value);
    markForRedraw();
}

void OstrelTextField::markForRedraw() {
    _mustRedraw = true;
    // Whatever changes the picture was not there when the expected text was drawn ahead.
    _expected.reset();
    paintChanged();
}

void OstrelTextField::render(Painter& painter, const Placement& placement) {
    // The mark goes first, so that a draw that fails does not fail again in every frame.
    if (std::exchange(_mustRedraw, false)) redraw();
    Sprite::render(painter, placement);
}

void OstrelTextField::drawAhead() {
    try {
        drawExpected();
        if (!_mustRedraw) return;
        redraw();
        _mustRedraw = false;
    } catch (const std::exception&) {
        // Left to the render, which reports it.
    }
}

std::size_t OstrelTextField::charactersAhead() const {
    const std::size_t expected = _expected && !_expected->drawing ? _expected->text.size() : 0;
    return (_mustRedraw ? _text.size() : 0) + expected;
}

void OstrelTextField::expectText(std::string text) {
    if (text == _text) return _expected.reset();
    _expected = std::make_unique<Expected>(Expected{.text = std::move(text), .read = nullptr, .drawing = std::nullopt});
}

void OstrelTextField::drawExpected() {
    if (!_expected || _expected->drawing) return;
    // Taken out while it draws, so that a draw that fails drops it.
    std::unique_ptr<Expected> expected = std::exchange(_expected, nullptr);
    expected->read = description();
    expected->drawing = drawText(*expected->read, expected->text);
    _expected = std::move(expected);
}

void OstrelTextField::dispose() {
    if (_image) {
        _image->texture()->dispose();
        // A field taken off the stage is often shown again unchanged, and must not come back blank.
        markForRedraw();
    }
    Sprite::dispose();
}

void OstrelTextField::redraw() {
    const auto read = description();
    // What was drawn ahead for a text still to come stays for it.
    if (_expected && _expected->drawing && _expected->text == _text && _expected->read == read) {
        const Drawing drawing = *std::exchange(_expected, nullptr)->drawing;
        return show(drawing, read->position);
    }
    show(drawText(*read, _text), read->position);
}

OstrelTextField::Drawing OstrelTextField::drawText(const TextDescription& description, const std::string& text) const {
    const auto field = description.createField(text);
    field->setFilters(_filters);
    const auto fitter = create<VlemTextField>();
    fitter->init(description.code, field);
    if (field->textWidth() == 0 || field->textHeight() == 0) field->setFontSource(native::FontSource::Device);

    const double ratio = Constants::getInstance().GameRatio;
    const auto pixels = [ratio](int units) { return toInt32(std::ceil(units * ratio) + 2 * BITMAP_OFFSET); };
    const PixelRect box{0, 0, pixels(description.width), pixels(description.height)};
    const Matrix scaling = Matrix::scaling(ratio, ratio);
    // Looking for a device font takes time, and an empty text needs none.
    if (field->text().empty()) return {Bitmap(1, 1), box};
    // Most of a box is clear: only where ink may lie is drawn, with the clear pixel round it that the texture keeps.
    const PixelRect ink = fitter->drawnBounds(scaling);
    PixelRect drawn = PixelRect{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2}.intersection(box);
    if (ink.empty() || drawn.empty()) drawn = {0, 0, 1, 1};
    Drawing drawing{Bitmap(drawn.width, drawn.height), {-drawn.x, -drawn.y, box.width, box.height}};
    fitter->drawInto(drawing.picture, scaling.then(Matrix::translation(-drawn.x, -drawn.y)), _colorTransform);
    return drawing;
}

void OstrelTextField::show(const Drawing& drawing, Point position) {
    // Only the ink goes to the GPU.
    auto texture = Texture::fromInkOf(drawing.picture, drawing.box);
    texture->setOnRestore({this, &OstrelTextField::onRestore});
    if (_image) {
        _image->texture()->dispose();
        _image->setTexture(std::move(texture));
        return;
    }
    _image = create<Image>(std::move(texture));
    _image->setTouchable(false);
    _image->setSnapsToPixels(true);
    _image->setPosition(position * Constants::getInstance().GameRatio);
    addChild(_image);
}

}  // namespace ostrel
