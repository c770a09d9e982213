/*
 * Prepares a native text field from a "$"-separated code and gives it its text. construct attaches
 * the field, reads the options, takes the snapshot and then fills in the content, which passes
 * through the interpreter, if there is one, and ends in update. The target and the snapshot exist
 * only between construct and destroy; outside that span their accessors throw.
 */
#include "ostrel/text/VlemTextField.h"

#include <algorithm>

#include "ostrel/lang/ALocalisationInterpreter.h"
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/system/Config.h"
#include "ostrel/text/FontManager.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

struct Settings {
    int minimalFontSize = 8;
};

/// The places of the pieces of a text code.
enum Piece { ID = 1, CAPS, FIRST_CAP, VALIGN, TRUNCATE = 6, MIN_SIZE, WORD_SCALE, AUTO_DESTROY, PIECE_COUNT };

VerticalAlign parseVerticalAlign(std::string_view letter) {
    if (letter == "C") return VerticalAlign::Center;
    if (letter == "T") return VerticalAlign::Top;
    // Any other letter, and an empty piece, means Justify.
    return letter == "B" ? VerticalAlign::Bottom : VerticalAlign::Justify;
}

}  // namespace

int& VlemTextField::minimalFontSize() {
    // Returned by reference to one shared object, so assigning to the call changes the value for
    // every fitter.
    return singleton<Settings>().minimalFontSize;
}

void VlemTextField::warning(std::string_view message, bool isError) {
    // The debug setting turns plain warnings into exceptions too, whatever isError says.
    if (Config::debugTextField()) throw Error(std::string(message));
    if (Config::dev()) log::warning("** VlemTextField {} **\n{}", isError ? "Error" : "Warning", message);
}

void VlemTextField::construct(std::string_view code, std::shared_ptr<native::TextField> textField) {
    addChild(textField);
    _target = std::move(textField);
    readCode(code);
    initTextField();
}

void VlemTextField::readCode(std::string_view code) {
    std::vector<std::string> pieces = split(code, "$");
    // Missing pieces become empty and surplus ones are dropped, so each index below exists.
    // "X$12$1" gives the ID "12" and caps on, with the other flags off; pieces 0 and 5 are not
    // read.
    pieces.resize(PIECE_COUNT);
    // The ID counts only while the field has no text: "12" then gives "IDS_12". Otherwise stringID
    // stays empty and updateContent works on the text already there.
    stringID = !pieces[ID].empty() && text().empty() ? "IDS_" + pieces[ID] : "";
    caps = pieces[CAPS] == "1";
    firstCap = pieces[FIRST_CAP] == "1";
    verticalAlign = parseVerticalAlign(pieces[VALIGN]);
    troncated = pieces[TRUNCATE] == "1";
    localMinimalFontSize = std::max(0, toInt32(pieces[MIN_SIZE]));
    wordSizeScaling = pieces[WORD_SCALE] == "1";
    autoDestroy = pieces[AUTO_DESTROY] == "1";
    html = false;
}

void VlemTextField::initTextField() {
    // Taken before any text is set or fitted, so that it keeps the box and format as they were
    // handed over.
    _snapshot.emplace(field());
    updateContent();
}

void VlemTextField::updateContent() {
    if (stringID.empty()) {
        // This bypasses setText, which would return early because the text equals the field's own,
        // leaving it neither interpreted nor fitted.
        interpretAndFit(text());
    } else if (const LocalisedText record = ExtendedLocale::loadString(stringID); !record.text.empty()) {
        setText(record);
    }
}

void VlemTextField::setText(const std::string& text) {
    // The comparison is with the text shown, after interpretation: if "a" was turned into "b",
    // setting "a" again runs the whole step again.
    if (text != field().text()) interpretAndFit(text);
}

void VlemTextField::setText(const LocalisedText& record) {
    // Set before the text, since that call may already run update; a record without the flag
    // counts as plain text.
    html = record.html.value_or(false);
    setText(record.text);
}

void VlemTextField::setText(const native::TextField& misnamedField) {
    warning(fmt::format("Le symbole ({}) est mal formé. Le nom d'occurence du TextField ne doit pas être 'text'.",
                        definitionName().empty() ? className(typeid(*this)) : definitionName()),
            true);
    setText(misnamedField.text());
}

void VlemTextField::interpretAndFit(const std::string& text) {
    const auto interpreter = ALocalisationInterpreter::getInstance();
    field().setText(interpreter ? interpreter->doInterpretText(text) : text);
    update();
}

void VlemTextField::kill() {
    // destroy does nothing while this flag is off, so it is forced on first.
    autoDestroy = true;
    destroy();
}

void VlemTextField::destroy() {
    if (!autoDestroy) return;
    ExtendedLocale::removeTextInstance(this);
    _target.reset();
    _snapshot.reset();
}

void VlemTextField::changeFontToManagerFont() {
    if (!FontManager::getInstance().isReady()) return;
    TextFormat format = field().format();
    // The style moves from the flags into the name: a bold italic "Open Face" becomes
    // "_OpenFaceBoldItalic", and both flags are then cleared.
    format.font = fmt::format("{}{}{}{}", FontManager::FONT_PREFIX, replaceAll(format.font, " ", ""),
                              format.bold ? "Bold" : "", format.italic ? "Italic" : "");
    format.bold = format.italic = false;
    field().setFormat(format);
    field().setFontSource(native::FontSource::Registered);
}

native::TextField& VlemTextField::field() const {
    if (!_target) throw Error("the text fitter \"{}\" has no field", name());
    return *_target;
}

const ExtendedTextFormat& VlemTextField::snapshot() const {
    if (!_snapshot) throw Error("the text fitter \"{}\" is not set up", name());
    return *_snapshot;
}

}  // namespace ostrel
