/// The promotional insert of the coins popup: one fixed message, or three that take turns.
#pragma once

#include "ostrel/gui/GUILabelContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class PopUpRealsPub final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_MSG0 = "_msg0";
    static constexpr std::string_view LABEL_MSG1 = "_msg1";
    static constexpr std::string_view LABEL_MSG2 = "_msg2";
    static constexpr std::string_view LABEL_MSG3 = "_msg3";

    /// Seconds for each message, and the extra seconds for the last.
    static constexpr double ENCART_DELAY = 5;
    static constexpr double ENCART_RESET = 15;
    static constexpr std::size_t ENCART_MSG_NUMBER = 3;
    /// The message that the rotation starts with.
    static constexpr std::size_t FIRST_TURN = 1;

    using GUILabelContainer::GUILabelContainer;

    /// Without this call the insert stays on its fixed message.
    void startRotation() { showMessage(FIRST_TURN); }
    /// Builds ahead the message that `startRotation` shows.
    void prepareRotation() { prepareLabel(getLabelList()[FIRST_TURN]); }
    void advance(double seconds);

private:
    LabelList getLabelList() const override { return {LABEL_MSG0, LABEL_MSG1, LABEL_MSG2, LABEL_MSG3}; }
    void showMessage(std::size_t index);

    std::size_t _message = 0;
    double _secondsLeft = 0;
};

}  // namespace vostrane
