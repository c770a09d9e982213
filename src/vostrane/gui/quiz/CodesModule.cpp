/*
 * Lays a text input over a landmark of the layout and keeps the submit button in step with it.
 * Gaining the focus empties the field and disables the button, typing sets the button by whether
 * there is text, and leaving the field empty brings the prompt back. The button and the Enter key
 * both lead to `submit`, which opens the redeeming popup; its closing restores the prompt.
 * `buildField` must run first, since the prompt and the listeners need `_field`.
 */
#include "vostrane/gui/quiz/CodesModule.h"

#include "ostrel/gui/GUIEvents.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/gui/base/Buttons.h"
#include "vostrane/gui/quiz/CodeGainPopUp.h"

namespace vostrane {
namespace {

constexpr const char* CODE_FONT = "PenumbraSansStdBold";
constexpr double CODE_SIZE = 40;
constexpr std::uint32_t CODE_COLOR = 0xFFFFFF;

}  // namespace

void CodesModule::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("btnCode", btnCode);
    slots.bind("inputLandmark", inputLandmark);
}

void CodesModule::initialize() {
    buildField();
    showPrompt();
    btnCode->addTappedListener({this, &CodesModule::submit});
    _field->addEventListener(TextInput::FOCUS_IN, this, &CodesModule::startEditing);
    _field->addEventListener(TextInput::FOCUS_OUT, this, &CodesModule::stopEditing);
    _field->addEventListener(TextInput::CHANGE, this, &CodesModule::onTextChanged);
    _field->addEventListener(TextInput::ENTER, this, &CodesModule::submit);
}

void CodesModule::buildField() {
    const DisplayObjectPtr box = inputLandmark->child("hit")->content();
    _field = create<TextInput>(box->width(), box->height());
    _field->setName("inputCode");
    _field->setPosition(inputLandmark->x(), inputLandmark->y());
    _field->setPrompt(std::string(PROMPT));
    _field->setMaxChars(MAX_CODE_LENGTH);
    _field->setFormat({.font = CODE_FONT, .size = CODE_SIZE, .color = CODE_COLOR, .align = TextAlign::Center});
    addChild(_field);
}

void CodesModule::startEditing() {
    // Clears the prompt, so that it is not edited as if it were a code. A code typed earlier goes
    // too.
    _field->setText("");
    btnCode->askDisable();
}

void CodesModule::onTextChanged() {
    // The prompt is not an empty text, so without the focus test a change reported for it would
    // enable the button.
    if (_field->hasFocus()) enableIf(*btnCode, !_field->text().empty());
}

void CodesModule::stopEditing() {
    if (_field->text().empty()) showPrompt();
}

void CodesModule::showPrompt() {
    _field->clearFocus();
    _field->setText(PROMPT);
    btnCode->askDisable();
}

void CodesModule::submit() {
    const auto result = create<CodeGainPopUp>();
    result->initialize(_field->text());
    result->addEventListener(ModuleEvent::CLOSE, this, &CodesModule::showPrompt);
    PopupHost::getInstance().addPopUp(result, /*isTop=*/true, /*isModal=*/true);
    _field->clearFocus();
}

void CodesModule::destroy() {
    GUIContainer::destroy();
    // `_field` is null before the cleanup starts, so a second call skips it.
    if (const auto field = std::exchange(_field, nullptr)) {
        field->removeFromParent();
        field->dispose();
    }
}

}  // namespace vostrane
