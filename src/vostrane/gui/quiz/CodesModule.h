/// The field in which the player types a promotional code, and its submit button.
#pragma once

#include "ostrel/gui/VlemButton.h"
#include "platform/display/TextInput.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// The button is enabled exactly while the field holds typed text.
class CodesModule final : public GUIContainer {
public:
    static constexpr int MAX_CODE_LENGTH = 20;
    static constexpr std::string_view PROMPT = "XXXXXX";

    using GUIContainer::GUIContainer;

    void initialize() override;
    /// Builds ahead the state of the button that `initialize` shows.
    void prepareStates() { btnCode->prepareLabel(VlemButton::LABEL_DISABLE); }
    void destroy() override;

private:
    void bindSlots(Slots& slots) override;
    void buildField();

    void startEditing();
    void onTextChanged();
    void stopEditing();
    void showPrompt();
    void submit();

    Slot<VlemButton> btnCode;
    Slot<GUIContainer> inputLandmark;
    std::shared_ptr<TextInput> _field;
};

}  // namespace vostrane
