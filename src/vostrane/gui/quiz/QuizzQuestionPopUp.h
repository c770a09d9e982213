/// Asks one question of the quiz.
#pragma once

#include <array>

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/gui/quiz/QuizzAnswerButton.h"
#include "vostrane/model/QuizzStep.h"

namespace vostrane {

class QuizzQuestionPopUp final : public MyPopup {
public:
    using MyPopup::initialize;

    void initialize(QuizzQuestion question) { _question = std::move(question); }
    /// Whether it was made for that very question of that very quiz.
    bool isFor(const QuizzQuestion& question) const;

private:
    void initializeContent() override;
    void tracking() override;
    void prepareStates(GUIContainer& content) override;

    QuizzQuestion _question;
};

class QuizzQuestionPopUp_inter final : public MyPopupInteractive {
public:
    static constexpr std::size_t NB_ANSWERS = QuizzStep::MAX_ANSWERS;

    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    void initialize(const QuizzQuestion& question);
    /// Only what the question shows: its texts, its answers, and the validation that waits for one.
    void showQuestion(const QuizzQuestion& question);
    void askTips();

private:
    void bindSlots(Slots& slots) override;
    /// Only the quiz manager closes a question.
    void closeDialog(Event& /*request*/) override {}

    void wireAnswers();
    void selectAnswer(VlemButton& button);
    void validate();

    Slot<GUITextContainer> txtIndex;
    Slot<GUITextContainer> txtTitle;
    Slot<GUITextContainer> txtQuestion;
    Slot<GUITextContainer> txtGains;
    std::array<Slot<QuizzAnswerButton>, NB_ANSWERS> btnAnswer;
    Slot<VlemButton> btnCancel;
    Slot<VlemButton> btnValidate;
    Slot<VlemButton> btnTips;
    std::weak_ptr<QuizzAnswerButton> _selected;
    std::string _tips;
};

}  // namespace vostrane
