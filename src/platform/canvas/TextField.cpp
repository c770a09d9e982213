/*
 * Keeps a laid-out text in step with its box, and paints it. The layout is a cache, built on
 * demand from the text, the format, the font and the box's width; followText measures it to size
 * the box. Painting and ink bounds share one matrix and one set of edges, so they agree on the
 * pixels.
 */
#include "platform/canvas/TextField.h"

#include <algorithm>

#include "platform/canvas/FontRegistry.h"

namespace platform::native {
namespace {

Matrix pastGutter(const Matrix& transform) {
    return Matrix::translation(TextField::GUTTER, TextField::GUTTER).then(transform);
}

/// The share of a change of width that moves the left edge.
double anchorOf(AutoSize mode) {
    if (mode == AutoSize::Center) return 0.5;
    return mode == AutoSize::Right ? 1 : 0;
}

}  // namespace

const TextLayout& TextField::layout() const {
    FontRegistry& fonts = FontRegistry::getInstance();
    auto font = _fontSource == FontSource::Registered ? fonts.find(_format.font, _format.bold, _format.italic)
                                                      : fonts.deviceFont(_format.font, _format.bold, _format.italic);
    // The font is looked up on each call, so the layout is also rebuilt when the lookup yields
    // another font without any setter having run.
    if (!_layout || _layout->font() != font) {
        const TextFlow unwrapped = _multiline ? TextFlow::Lines : TextFlow::SingleLine;
        _layout.emplace(_text, _format, std::move(font), _box.x - 2 * GUTTER,
                        _wordWrap ? TextFlow::Wrapped : unwrapped);
    }
    return *_layout;
}

int TextField::lastVisibleLine() const {
    const TextLayout& text = layout();
    // The leading below the last line may hang out of the box: height 100 and lines of 14 with a
    // leading of 2 give 100 - 4 - 12 = 84.
    const double lowestTop = _box.y - 2 * GUTTER - (text.lineHeight() - _format.leading);
    const auto count = std::ranges::count_if(text.lines(), [=](const auto& line) { return line.top <= lowestTop; });
    return std::max(1, static_cast<int>(count));
}

void TextField::followText() {
    if (_autoSize == AutoSize::None) return;
    _box.y = textHeight() + 2 * GUTTER;
    if (_wordWrap) return;
    // A right-anchored box of 100 round a text of 50 grows by -46, so its origin moves 46 to the
    // right.
    const double growth = textWidth() + 2 * GUTTER - _box.x;
    setPosition(matrix().transform({-growth * anchorOf(_autoSize), 0}));
    _box.x = textWidth() + 2 * GUTTER;
    // Alignment was computed for the old width.
    _layout.reset();
}

PixelRect TextField::inkBounds(const Matrix& transform) const {
    // Exactly where the glyphs land: most of a line's box is clear, and a filter's layer is made of these bounds.
    return textPaintedBounds(layout(), pastGutter(transform), paintedEdges());
}

void TextField::paint(Bitmap& target, const Matrix& transform, DrawQuality /*quality*/) const {
    paintText(target, layout(), pastGutter(transform), paintedEdges());
}

GlyphEdges TextField::paintedEdges() const {
    return _antiAliasType == ADVANCED_ANTI_ALIASING ? _edges : GlyphEdges{};
}

}  // namespace platform::native
