/*
 * Breaks a text into lines and gives each glyph its place. The constructor decodes the text, cuts
 * it at line breaks into paragraphs, lets each Paragraph choose its line ends, and hands each
 * range to addLine, which aligns it and appends it. Glyph indices count within a paragraph,
 * whereas stored character numbers count through the whole text. The caret and line queries search
 * the finished lines by those numbers.
 */
#include "platform/canvas/TextLayout.h"

#include <algorithm>

#include "platform/canvas/Font.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

constexpr std::u32string_view LINE_BREAKS = U"\n\r";
/// French sets these apart by a blank, yet they must stay on the line of their word.
constexpr std::u32string_view CLOSING_MARKS = U"!?:;%»";
constexpr char32_t OPENING_QUOTE = U'«';
/// A box that was sized to a line must hold it in spite of rounding.
constexpr double WIDTH_TOLERANCE = 1e-6;

bool isOneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

}  // namespace

/// The shaped glyphs between two line breaks; a line is a range of them.
class TextLayout::Paragraph {
public:
    Paragraph(std::u32string_view text, int firstCharacter, const TextFormat& format, const Font& font)
        : _text(text), _firstCharacter(firstCharacter), _format(format), _glyphs(font.shape(text, format.kerning)) {}

    int size() const { return static_cast<int>(_glyphs.size()); }
    const ShapedGlyph& operator[](int index) const { return _glyphs[index]; }
    // An index past the last glyph gives the paragraph's first character, which is what the line
    // of an empty paragraph needs.
    int characterOf(int index) const { return _firstCharacter + (index < size() ? _glyphs[index].character : 0); }
    bool isBlank(int index) const { return letter(index) == U' '; }

    double advance(int index) const {
        const double natural = _glyphs[index].advance * _format.size;
        // A glyph without an advance of its own gets no letter spacing either, so it stays on its
        // neighbour.
        return natural == 0 ? 0 : natural + _format.letterSpacing;
    }

    double leftInset(int begin) const {
        return _format.leftMargin + _format.blockIndent + (begin == 0 ? _format.indent : 0);
    }
    double room(int begin, double boxWidth) const { return boxWidth - leftInset(begin) - _format.rightMargin; }

    /// Where the line that starts at `begin` ends. It takes at least one glyph, and all the blanks at its end.
    int lineEnd(int begin, double boxWidth) const {
        const double limit = room(begin, boxWidth) + WIDTH_TOLERANCE;
        double width = 0;
        int lastBreak = begin;
        for (int index = begin; index < size(); ++index) {
            if (index > begin && mayBreakBefore(index)) lastBreak = index;
            width += advance(index);
            // Blanks may hang over the edge, and a glyph without advance stays with the one before
            // it. With advances of 10 and room for 25, "ab cd" overflows at the blank but ends
            // only at "c", so the line takes 3 glyphs. Without an earlier break the word itself is
            // cut here; as index > begin, the caller's loop still moves on.
            if (width > limit && index > begin && !isBlank(index) && advance(index) != 0) {
                return lastBreak > begin ? lastBreak : index;
            }
        }
        return size();
    }

private:
    char32_t letter(int index) const { return _text[_glyphs[index].character]; }

    bool mayBreakBefore(int index) const {
        if (isBlank(index) || isOneOf(letter(index), CLOSING_MARKS)) return false;
        // After a blank a break is allowed, except when the blank follows an opening quote: "«
        // mot" stays whole.
        if (isBlank(index - 1)) return index < 2 || letter(index - 2) != OPENING_QUOTE;
        // A hyphen allows a break after it only inside a word, so the "-5" in "a -5" is not split.
        return letter(index - 1) == U'-' && index >= 2 && !isBlank(index - 2);
    }

    // A view into the constructor's decoded string, which must outlive the paragraph.
    std::u32string_view _text;
    int _firstCharacter;
    const TextFormat& _format;
    std::vector<ShapedGlyph> _glyphs;
};

TextLayout::TextLayout(std::string_view text, TextFormat format, std::shared_ptr<const Font> font, double boxWidth,
                       TextFlow flow)
    : _format(std::move(format)), _font(std::move(font)) {
    std::u32string characters = decodeUtf8(text);
    _characterCount = static_cast<int>(characters.size());
    if (!_font) return;
    // Replaces one character by one, so character numbers stay valid. In a single line the breaks
    // become blanks too, which leaves one paragraph.
    std::ranges::replace_if(
        characters,
        [flow](char32_t character) {
            return character < U' ' && (flow == TextFlow::SingleLine || !isOneOf(character, LINE_BREAKS));
        },
        U' ');

    const std::u32string_view all = characters;
    // The `<=` gives the empty text one line, and a text that ends in a break an empty last line:
    // "a\n" starts its second paragraph at 2, the text's size.
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t stop = std::min(all.find_first_of(LINE_BREAKS, start), all.size());
        const Paragraph paragraph(all.substr(start, stop - start), static_cast<int>(start), _format, *_font);
        int begin = 0;
        do {
            const int end = flow == TextFlow::Wrapped ? paragraph.lineEnd(begin, boxWidth) : paragraph.size();
            addLine(paragraph, begin, end, boxWidth);
            begin = end;
        } while (begin < paragraph.size());
        start = stop + (all.substr(stop).starts_with(U"\r\n") ? 2 : 1);
    }
}

void TextLayout::addLine(const Paragraph& paragraph, int begin, int end, double boxWidth) {
    // Taken before the blanks are trimmed, since that moves `end`. The last line of a paragraph
    // keeps its blanks and is not justified.
    const bool wasWrapped = end < paragraph.size();
    while (wasWrapped && end > begin && paragraph.isBlank(end - 1)) --end;

    Line line{.firstCharacter = paragraph.characterOf(begin), .x = paragraph.leftInset(begin)};
    line.top = static_cast<double>(_lines.size()) * lineHeight();
    line.baseline = line.top + _font->metrics().ascent * _format.size;
    int blanks = 0;
    for (int index = begin; index < end; ++index) {
        line.width += paragraph.advance(index);
        blanks += paragraph.isBlank(index) ? 1 : 0;
    }
    // Measured before alignment shifts the line, so the slack of the box does not count. The empty
    // text has a line for the caret but keeps width 0.
    if (_characterCount > 0) _width = std::max(_width, line.x + line.width + _format.rightMargin);

    const double slack = std::max(0.0, paragraph.room(begin, boxWidth) - line.width);
    // A slack of 12 over 3 blanks widens each by 4, and the line then fills its room.
    const double blankStretch = _format.align == TextAlign::Justify && wasWrapped && blanks > 0 ? slack / blanks : 0;
    if (_format.align == TextAlign::Center) line.x += slack / 2;
    if (_format.align == TextAlign::Right) line.x += slack;
    line.width += blankStretch * blanks;

    double pen = line.x;
    line.glyphs.reserve(end - begin);
    for (int index = begin; index < end; ++index) {
        const ShapedGlyph& glyph = paragraph[index];
        const Point offset = Point{glyph.offsetX, glyph.offsetY} * _format.size;
        line.glyphs.push_back({glyph.id, paragraph.characterOf(index), Point{pen, line.baseline} + offset});
        pen += paragraph.advance(index) + (paragraph.isBlank(index) ? blankStretch : 0);
    }
    _lines.push_back(std::move(line));
}

double TextLayout::lineHeight() const {
    return _font ? (_font->metrics().ascent + _font->metrics().descent) * _format.size + _format.leading : 0;
}

double TextLayout::height() const {
    return _characterCount == 0 ? 0 : static_cast<double>(_lines.size()) * lineHeight();
}

std::vector<TextLayout::Line>::const_iterator TextLayout::findLine(int character) const {
    // The last line that starts at or before the character: with starts 0, 6 and 11, character 7
    // is in the second. There must be at least one line. Blanks trimmed at a wrap and line breaks
    // thus belong to the line they end.
    return std::ranges::upper_bound(_lines, std::max(character, 0), {}, &Line::firstCharacter) - 1;
}

int TextLayout::lineOfCharacter(int character) const {
    if (_lines.empty() || character < 0 || character >= _characterCount) return -1;
    return static_cast<int>(findLine(character) - _lines.begin());
}

Rect TextLayout::caretAt(int character) const {
    if (_lines.empty()) return {};
    const Line& line = *findLine(character);
    // A character without a glyph of its own puts the caret at the next glyph of the line, or at
    // the line's end.
    const auto next = std::ranges::lower_bound(line.glyphs, character, {}, &Glyph::character);
    return {next == line.glyphs.end() ? line.x + line.width : next->origin.x, line.top, 0,
            lineHeight() - _format.leading};
}

}  // namespace platform
