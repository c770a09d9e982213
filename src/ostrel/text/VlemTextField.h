/// Fits a native text field to its box: capitals, shrinking, truncation and placement, as its text code asks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ostrel/lang/Locale.h"
#include "ostrel/text/ExtendedTextFormat.h"
#include "platform/canvas/Sprite.h"

namespace ostrel {

/// `Justify` places like `Bottom`.
enum class VerticalAlign { Center, Top, Bottom, Justify };

class VlemTextField : public native::Sprite {
public:
    /// The size below which no field shrinks, unless it has a minimum of its own.
    static int& minimalFontSize();

    /// An error under the setting "debugTextField"; else a line of the log, in development mode only.
    static void warning(std::string_view message, bool isError = false);

    /// Takes the field as its child and fits it.
    /// `code` is "symbol$ID$caps$firstCap$valign$0$truncate$minSize$wordScale$autoDestroy".
    void init(std::string_view code, std::shared_ptr<native::TextField> field) { construct(code, std::move(field)); }

    const std::string& text() const { return field().text(); }
    /// A text that differs from the present one has its tags expanded and is fitted.
    void setText(const std::string& text);
    void setText(const LocalisedText& record);
    /// What a symbol gives whose inner field was wrongly named "text": warns, and takes that field's text.
    void setText(const native::TextField& misnamedField);

    const std::shared_ptr<native::TextField>& target() const { return _target; }
    void setTarget(std::shared_ptr<native::TextField> field) { _target = std::move(field); }
    int maxChars() const { return field().maxChars(); }
    void setMaxChars(int count) { field().setMaxChars(count); }
    const TextFormat& getTextFormat() const { return field().format(); }

    /// Shows the text of `stringID`, or without one fits the present text again.
    void updateContent();
    void update() { updateTextField(); }

    void kill();
    /// Does nothing unless `autoDestroy` is on.
    void destroy();

    /// Empty for none.
    std::string stringID;
    bool caps = false;
    bool firstCap = false;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    /// Such a text is never truncated. It is still shown as plain text.
    bool html = false;
    /// Truncate at once instead of shrinking.
    bool troncated = false;
    /// 0 for the global minimum.
    int localMinimalFontSize = 0;
    /// The fitting does not read it.
    bool wordSizeScaling = false;
    bool autoDestroy = false;

protected:
    virtual void construct(std::string_view code, std::shared_ptr<native::TextField> textField);
    /// Takes the snapshot and sets the content.
    virtual void initTextField();
    /// The fitting.
    virtual void updateTextField();
    /// Switches to the name under which the font manager's packs hold the field's font and style.
    void changeFontToManagerFont();
    /// Cuts the text to the box, in the initial format; `size`, unless 0, replaces the initial font size.
    void askTroncateText(double size = 0);
    /// Shows the beginning of a text that was cut, with its three dots.
    void setTextEtc(const std::string& text);
    /// True when `size` is below the minimum: the field then shows what stands for a text that is too long.
    bool checkSize(const TextFormat& format, double size);

private:
    native::TextField& field() const;
    const ExtendedTextFormat& snapshot() const;
    bool wraps() const { return field().multiline() && field().wordWrap(); }
    /// The side of the field that the text makes grow, and how far it may.
    double measure() const { return wraps() ? field().height() : field().width(); }
    double limit() const { return wraps() ? snapshot().height : snapshot().width; }

    void readCode(std::string_view code);
    void interpretAndFit(const std::string& text);
    void applyCapitals();
    bool shrinkToBox(TextFormat& format);
    void shrinkToWidestWord(TextFormat& format);
    bool shrinkOnePoint(TextFormat& format);
    void placeVertically(const TextFormat& format, bool wasTruncated);
    void placeHorizontally(TextAlign align);

    std::shared_ptr<native::TextField> _target;
    std::optional<ExtendedTextFormat> _snapshot;
};

}  // namespace ostrel
