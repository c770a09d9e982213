/*
 * Shows one text through an OstrelTextField that setProperties builds anew for each description.
 * That call has to come first, since the text, colour and filter methods go through textField(),
 * which throws while there is no field. The localised text is looked up at setup and again at the
 * first arrival of each use, unless setText has already given the node a text of its own.
 */
#include "ostrel/gui/GUITextContainer.h"

#include "ostrel/gui/DescriptionValues.h"
#include "ostrel/lang/ALocalisationInterpreter.h"
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/lang/Locale.h"
#include "ostrel/system/Constants.h"
#include "ostrel/text/OstrelTextField.h"
#include "ostrel/text/TextDescription.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

// Without an interpreter the text passes through unchanged.
std::string interpreted(std::string_view text) {
    const auto interpreter = ALocalisationInterpreter::getInstance();
    return interpreter ? interpreter->doInterpretText(text) : std::string(text);
}

constexpr std::string_view ID_PREFIX = "IDS_";

}  // namespace

GUITextContainer::GUITextContainer(std::string assetId) : GUIContainer(std::move(assetId)) {}

GUITextContainer::~GUITextContainer() = default;

void GUITextContainer::setProperties(std::shared_ptr<SharedTextDescription> description) {
    if (!description) throw Error("the text node {} is given no description", GUIContainer::describe());
    _description = std::move(description);
    const TextDescription& read = *_description->current();
    setName(read.name);
    // The id is what stands between the first "$" and the next: "a$TITLE$b" gives "IDS_TITLE". A
    // code without "$" leaves the bare prefix, which shownTextId takes for no id.
    const std::vector<std::string> code = split(read.code, "$");
    _stringID = std::string(ID_PREFIX) + (code.size() > 1 ? code[1] : "");

    const std::string localised = updateContent();
    removeChild(_textField);
    _textField = create<OstrelTextField>(_description, localised.empty() ? _description->defaultText() : localised);
    // Offsets the game ratio: at a ratio of 2 the field gets a scale of 0.5.
    _textField->setScale(1 / Constants::getInstance().GameRatio);
    _textField->setTouchable(false);
    addChild(_textField);
}

std::optional<std::string> GUITextContainer::shownTextId() const {
    const bool namesNoId = _stringID.size() <= ID_PREFIX.size();
    if (namesNoId || (_description && !Locale::isBlank(_description->defaultText()))) return std::nullopt;
    return _stringID;
}

OstrelTextField& GUITextContainer::textField() const {
    if (!_textField) throw Error("the text node {} has no description", describe());
    return *_textField;
}

std::string GUITextContainer::updateContent() const {
    return ExtendedLocale::text(_stringID);
}

std::string GUITextContainer::text() const {
    return textField().text();
}

void GUITextContainer::setText(std::string_view text) {
    textField().setText(interpreted(text));
    _isSet = true;
}

// Expands tags just as setText does, so that the field prepares the string it would later receive.
// _isSet stays as it is, so a merely expected text does not keep added() from applying the
// localised one.
void GUITextContainer::expectText(std::string_view text) {
    textField().expectText(interpreted(text));
}

void GUITextContainer::setColorTransform(const Xml& element) {
    textField().setColorTransform(readColorTransform(element));
}

void GUITextContainer::clearColorTransform() {
    textField().setColorTransform({});
}

void GUITextContainer::setFilters(const Xml& element) {
    setFilters(readFilters(element, Constants::getInstance().GameRatio));
}

void GUITextContainer::setFilters(Filters filters) {
    textField().setNativeFilters(std::move(filters));
}

void GUITextContainer::clearFilters() {
    textField().setNativeFilters({});
}

DisplayObjectPtr GUITextContainer::content() {
    return shared(this);
}

void GUITextContainer::added() {
    // Further arrivals within one use stop here; destroy clears the flag for the next use.
    if (std::exchange(_hasArrived, true)) return;
    GUIContainer::added();
    if (_isSet) return;
    // An empty lookup leaves the field alone, so the default text chosen in setProperties stays.
    if (std::string localised = updateContent(); !localised.empty()) textField().setText(std::move(localised));
}

// Keeps the description, the field and _isSet, so a node that was once given a text by setText
// also skips the lookup of added() in later uses.
void GUITextContainer::destroy() {
    _isUsed = false;
    _hasArrived = false;
    setVisible(true);
    if (_textField) _textField->dispose();
    GUIContainer::destroy();
}

}  // namespace ostrel
