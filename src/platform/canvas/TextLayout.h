/// A text broken into lines and placed glyph by glyph. Characters are counted in code points.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/canvas/TextFormat.h"
#include "platform/core/Shapes.h"

namespace platform {

class Font;

/// What a text does at a line break and at the edge of its box.
enum class TextFlow {
    /// A line break counts as a blank.
    SingleLine,
    Lines,
    /// Lines also break between words, or inside a word that is wider than the box.
    Wrapped
};

class TextLayout {
public:
    struct Glyph {
        std::uint32_t id = 0;
        int character = 0;
        /// On the baseline.
        Point origin;
    };

    struct Line {
        int firstCharacter = 0;
        double x = 0;
        double width = 0;
        double top = 0;
        double baseline = 0;
        std::vector<Glyph> glyphs;
    };

    /// Without a font the layout has no lines and measures nothing.
    TextLayout(std::string_view text, TextFormat format, std::shared_ptr<const Font> font, double boxWidth,
               TextFlow flow);

    const TextFormat& format() const { return _format; }
    const std::shared_ptr<const Font>& font() const { return _font; }
    const std::vector<Line>& lines() const { return _lines; }
    int characterCount() const { return _characterCount; }

    /// Of the widest line, with its indents and margins.
    double width() const { return _width; }
    /// Of all the lines; 0 for the empty text.
    double height() const;
    /// Ascent, descent and leading.
    double lineHeight() const;

    /// -1 when the text has no such character.
    int lineOfCharacter(int character) const;
    /// The place, without width, of a caret that stands before that character or at the end of the text.
    Rect caretAt(int character) const;

private:
    class Paragraph;

    void addLine(const Paragraph& paragraph, int begin, int end, double boxWidth);
    std::vector<Line>::const_iterator findLine(int character) const;

    TextFormat _format;
    std::shared_ptr<const Font> _font;
    std::vector<Line> _lines;
    int _characterCount = 0;
    double _width = 0;
};

}  // namespace platform
