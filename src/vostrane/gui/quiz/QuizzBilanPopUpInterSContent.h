/// The result of a quiz: each question with its right answer and what it earned, and the total.
#pragma once

#include <array>

#include "ostrel/gui/VlemButton.h"
#include "vostrane/Namespace.h"
#include "vostrane/model/QuizzStep.h"

namespace vostrane {

class QuizzStep;

class QuizzBilanPopUp_inter_Content_QuestionGain final : public GUILabelContainer {
public:
    static constexpr std::string_view LABEL_ERROR = "_Error";
    static constexpr std::string_view LABEL_VALID = "_Valid";

    using GUILabelContainer::GUILabelContainer;

    /// A wrong answer shows a gain of 0.
    void show(bool isCorrect, int gain);

private:
    LabelList getLabelList() const override { return {LABEL_ERROR, LABEL_VALID}; }
};

class QuizzBilanPopUpInterSContent final : public GUIContainer {
public:
    /// Further questions count in the total only.
    static constexpr std::size_t NB_ROWS = QuizzStep::MAX_QUESTIONS;

    using GUIContainer::GUIContainer;
    using GUIContainer::initialize;

    void initialize(const QuizzStep& quiz);
    /// What the result shows before the verdict: the quiz's title and its questions.
    void showQuestions(const QuizzStep& quiz);
    void btnOkClicked() { end(false); }
    void btnPublishClicked() { end(true); }

private:
    void bindSlots(Slots& slots) override;
    void showVerdict(const QuizzStep& quiz, std::size_t row);
    void end(bool publish);

    Slot<GUITextContainer> txtTitle;
    std::array<Slot<GUITextContainer>, NB_ROWS> txtQuestion;
    std::array<Slot<GUITextContainer>, NB_ROWS> txtAnswer;
    std::array<Slot<QuizzBilanPopUp_inter_Content_QuestionGain>, NB_ROWS> gain;
    Slot<GUITextContainer> totalGain;
    Slot<VlemButton> btnOk;
    Slot<VlemButton> btnPublish;
};

}  // namespace vostrane
