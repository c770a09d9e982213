/// The quiz area of the coins popup: a countdown to the next quiz, or the button that starts one.
#pragma once

#include "ostrel/gui/GUILabelContainer.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class BtnQuizzStates final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_QUIZZ_OFF = "_no";
    static constexpr std::string_view LABEL_QUIZZ_ON = "_yes";

    using GUILabelContainer::GUILabelContainer;

private:
    LabelList getLabelList() const override { return {LABEL_QUIZZ_OFF, LABEL_QUIZZ_ON}; }
};

}  // namespace vostrane
