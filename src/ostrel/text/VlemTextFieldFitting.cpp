// The part of VlemTextField that makes the text fit its box.
#include <algorithm>
#include <cmath>

#include "ostrel/system/Config.h"
#include "ostrel/text/VlemTextField.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

using native::AutoSize;

constexpr std::string_view ELLIPSIS = "...";
/// The character that overflowed, and three more to make room for the dots.
constexpr std::size_t DROPPED_CHARACTERS = 4;
constexpr std::string_view TOO_LONG_MARK = "** too long **";
constexpr std::uint32_t TOO_LONG_COLOR = 0xFF0000;

// Alignments other than centre and right are sized as left.
AutoSize sizingFor(TextAlign align) {
    if (align == TextAlign::Center) return AutoSize::Center;
    return align == TextAlign::Right ? AutoSize::Right : AutoSize::Left;
}

/// White space and written-out line breaks (a backslash and its letters n) become line breaks.
std::string oneWordPerLine(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";
    std::string lines;
    bool afterBackslash = false;
    for (const char letter : text) {
        if (afterBackslash && letter == 'n') continue;
        afterBackslash = letter == '\\';
        lines += afterBackslash || WHITE_SPACE.find(letter) != std::string_view::npos ? '\n' : letter;
    }
    return lines;
}

}  // namespace

// Starts from the snapshot each time, so that an earlier shrinking or shift does not add to this
// one. Both ways leave in `format` the size that placeVertically compares with the initial one:
// cutting at once keeps it, shrinkToBox may lower it.
void VlemTextField::updateTextField() {
    const AutoSize sizingOnEntry = field().autoSize();
    TextFormat format = snapshot().format;
    snapshot().restoreSize(field());
    field().setY(snapshot().y);
    applyCapitals();
    field().setFormat(format);

    const bool truncatesAtOnce = troncated && !html;
    if (truncatesAtOnce) {
        askTroncateText();
    } else if (!shrinkToBox(format)) {
        // checkSize has already put the cut text or the mark in the field, so the placing steps
        // are skipped.
        return;
    }
    if (verticalAlign != VerticalAlign::Top) placeVertically(format, truncatesAtOnce);
    field().setAutoSize(sizingOnEntry);
    placeHorizontally(format.align);
}

void VlemTextField::applyCapitals() {
    if (caps) {
        field().setText(toUpperCase(text()));
    } else if (firstCap && !text().empty()) {
        // Decoded first, because a letter such as "é" takes two bytes in UTF-8 and a cut after the
        // first would split it.
        const std::u32string characters = decodeUtf8(text());
        field().setText(toUpperCase(encodeUtf8(characters.substr(0, 1))) + encodeUtf8(characters.substr(1)));
    }
}

/// False when the minimum size was passed, which ends the fitting.
bool VlemTextField::shrinkToBox(TextFormat& format) {
    if (wraps()) shrinkToWidestWord(format);
    field().setAutoSize(sizingFor(format.align));
    const bool isOneWrappedLine = wraps() && field().lineIndexOfChar(field().length() - 1) == 0;
    // The leading of a single wrapped line is taken off for the first test only. Each turn costs
    // one point and measures again: the height of a wrapping text, else the width.
    for (double taken = measure() - (isOneWrappedLine ? format.leading : 0); taken > limit(); taken = measure()) {
        if (!shrinkOnePoint(format)) return false;
    }
    return true;
}

/// Lowers only `format`: the field gets that size if the text then proves too tall, and else keeps its own.
void VlemTextField::shrinkToWidestWord(TextFormat& format) {
    // With one word to a line and no wrapping, the field is as wide as its widest word: "a big
    // house" is measured by "house". The loop in shrinkToBox compares only heights for a wrapping
    // text, so it would not notice a word wider than the box.
    const std::string whole = text();
    field().setText(oneWordPerLine(whole));
    field().setWordWrap(false);
    field().setAutoSize(AutoSize::Left);
    while (field().width() > snapshot().width) {
        if (!shrinkOnePoint(format)) break;
    }
    snapshot().restore(field());
    field().setText(whole);
}

bool VlemTextField::shrinkOnePoint(TextFormat& format) {
    // A fraction goes with the first step: 14.5 gives 13, as 14 does.
    format.size = std::trunc(format.size) - 1;
    field().setFormat(format);
    return !checkSize(snapshot().format, format.size);
}

bool VlemTextField::checkSize(const TextFormat& format, double size) {
    // The minimum itself is still allowed: if it is 8, size 8 goes on and 7 ends the fitting.
    if (size >= (localMinimalFontSize != 0 ? localMinimalFontSize : minimalFontSize())) return false;
    snapshot().restore(field());
    if (!Config::dev() && !html) {
        askTroncateText();
        return true;
    }
    // Logged before the mark replaces the text, or the message would quote the mark.
    warning(fmt::format("Text too long ({}): {}", field().name(), text()));
    TextFormat marked = format;
    marked.color = TOO_LONG_COLOR;
    field().setText(std::string(TOO_LONG_MARK));
    field().setFormat(marked);
    return true;
}

void VlemTextField::askTroncateText(double size) {
    TextFormat format = snapshot().format;
    if (size != 0) format.size = size;
    field().setFormat(format);
    field().setAutoSize(AutoSize::Left);
    if (text().empty() || measure() <= limit()) return;

    // A longer beginning never measures less, so halving finds the first character that overflows.
    const std::u32string characters = decodeUtf8(text());
    // The first `fitting` characters are taken to fit, the first `overflowing` are known not to.
    // With 20 characters of which 11 fit, the middles 10, 15, 12 and 11 leave `overflowing` at 12.
    std::size_t fitting = 0;
    std::size_t overflowing = characters.size();
    while (overflowing - fitting > 1) {
        const std::size_t middle = (fitting + overflowing) / 2;
        field().setText(encodeUtf8(characters.substr(0, middle)));
        (measure() > limit() ? overflowing : fitting) = middle;
    }
    // An `overflowing` of 12 keeps 8 characters before the dots. The minimum stops the unsigned
    // subtraction from wrapping round below 4, where the dots stand alone.
    setTextEtc(encodeUtf8(characters.substr(0, overflowing - std::min(overflowing, DROPPED_CHARACTERS))));
}

void VlemTextField::setTextEtc(const std::string& text) {
    const std::string dots(ELLIPSIS);
    field().setText(Config::flag("RightToLeftLanguage") ? dots + text : text + dots);
}

void VlemTextField::placeVertically(const TextFormat& format, bool wasTruncated) {
    field().setAutoSize(sizingFor(format.align));
    if (!field().multiline() && format.size == snapshot().format.size) return;
    // A wrapped text that was cut stays at the top. Otherwise a text of 30 in a box of 40 leaves
    // 10: it moves down by 5 when centred, else by 10.
    const double room = wasTruncated && wraps() ? 0 : snapshot().height - field().height();
    const double gap = verticalAlign == VerticalAlign::Center ? room / 2 : room;
    if (gap > 0) field().setY(snapshot().y + gap);
    // A box that follows its text would undo the height at once.
    field().setAutoSize(AutoSize::None);
    field().setHeight(snapshot().height / std::abs(field().scaleY()));
}

void VlemTextField::placeHorizontally(TextAlign align) {
    const ExtendedTextFormat& box = snapshot();
    if (!field().multiline() && field().width() < box.width) field().setWidth(box.width / std::abs(field().scaleX()));
    // A field of 60 in a box of 100 has a slack of 40: it moves by 20 when centred, by 40 when
    // aligned right.
    const double slack = box.width - field().width();
    if (align == TextAlign::Center) {
        field().setX(box.x + slack / 2);
    } else {
        field().setX(align == TextAlign::Right ? box.x + slack : box.x);
    }
}

}  // namespace ostrel
