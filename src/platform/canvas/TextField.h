/// A native node that shows a text in a box. The box places the text but does not clip it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas/Node.h"
#include "platform/canvas/TextLayout.h"
#include "platform/canvas/TextPainter.h"

namespace platform::native {

/// Unless `None`, the box follows the text's size and keeps that side, or its centre, in place. A field that wraps
/// keeps its width.
enum class AutoSize { None, Left, Center, Right };

/// With `Registered`, a font that the FontRegistry lacks shows nothing and measures 0.
enum class FontSource { Registered, Device };

class TextField : public Node {
public:
    /// Between the box and the text, on every side.
    static constexpr double GUTTER = 2;
    /// The anti-aliasing type under which `glyphEdges` count.
    static constexpr std::string_view ADVANCED_ANTI_ALIASING = "advanced";

    const std::string& text() const { return _text; }
    void setText(const std::string& text) { changeLayout(_text, text); }
    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format) { changeLayout(_format, format); }
    FontSource fontSource() const { return _fontSource; }
    void setFontSource(FontSource source) { changeLayout(_fontSource, source); }

    /// These size the box, in the field's own space; the glyphs keep their size.
    void setWidth(double width) { changeLayout(_box.x, width); }
    void setHeight(double height) { changeLayout(_box.y, height); }
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize mode) { changeLayout(_autoSize, mode); }
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap) { changeLayout(_wordWrap, wrap); }
    /// A field that is neither multi-line nor wrapping shows a line break as a blank.
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline) { changeLayout(_multiline, multiline); }

    const std::string& antiAliasType() const { return _antiAliasType; }
    void setAntiAliasType(const std::string& type) { change(_antiAliasType, type); }
    GlyphEdges glyphEdges() const { return _edges; }
    void setGlyphEdges(GlyphEdges edges) { change(_edges, edges); }

    /// The most characters that may be typed in, 0 for any number; `setText` is not bound by it.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int count) { _maxChars = count; }

    /// Its origin lies at (GUTTER, GUTTER). The reference holds until the field changes.
    const TextLayout& layout() const;
    double textWidth() const { return layout().width(); }
    double textHeight() const { return layout().height(); }
    int length() const { return layout().characterCount(); }
    int lineIndexOfChar(int character) const { return layout().lineOfCharacter(character); }
    /// The number, from 1, of the last line that lies wholly in the box; at least 1.
    int lastVisibleLine() const;

protected:
    Rect contentBounds() const override { return {0, 0, _box.x, _box.y}; }
    PixelRect inkBounds(const Matrix& transform) const override;
    void paint(Bitmap& target, const Matrix& transform, DrawQuality quality) const override;

private:
    /// Tuned only with the advanced anti-aliasing.
    GlyphEdges paintedEdges() const;

    static constexpr double INITIAL_SIDE = 100;

    template <class T>
    void changeLayout(T& field, const T& value) {
        if (!change(field, value)) return;
        _layout.reset();
        followText();
    }

    void followText();

    std::string _text;
    TextFormat _format;
    FontSource _fontSource = FontSource::Registered;
    Point _box{INITIAL_SIDE, INITIAL_SIDE};
    AutoSize _autoSize = AutoSize::None;
    bool _wordWrap = false;
    bool _multiline = false;
    std::string _antiAliasType{ADVANCED_ANTI_ALIASING};
    GlyphEdges _edges;
    int _maxChars = 0;
    mutable std::optional<TextLayout> _layout;
};

}  // namespace platform::native
