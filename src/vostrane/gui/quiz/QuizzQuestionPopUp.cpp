/*
 * Shows one question and passes the player's choice to the quiz manager. `showQuestion` only fills
 * in texts and buttons, so it can run ahead and again from `initialize`, which adds the listeners.
 * Tapping an answer moves the selection and enables the validation, which then sends the index of
 * the selected button.
 */
#include "vostrane/gui/quiz/QuizzQuestionPopUp.h"

#include "ostrel/gui/GUITextContainer.h"
#include "ostrel/system/VlemTracker.h"
#include "platform/runtime/Browser.h"
#include "vostrane/meta/QuizzMgr.h"

namespace vostrane {

void QuizzQuestionPopUp::initializeContent() {
    tracking();
    labelAs<QuizzQuestionPopUp_inter>()->initialize(_question);
}

bool QuizzQuestionPopUp::isFor(const QuizzQuestion& question) const {
    const auto quiz = _question.quizzStep.lock();
    // Without the `quiz &&` test, two expired quizzes would compare equal as null pointers. The
    // fields are compared too, because the popup holds its own copy of the question, which may
    // differ from the one given.
    return quiz && quiz == question.quizzStep.lock() && _question.id == question.id &&
           _question.question == question.question && _question.answers == question.answers &&
           _question.gain == question.gain && _question.tips == question.tips;
}

void QuizzQuestionPopUp::prepareStates(GUIContainer& content) {
    if (auto* inter = dynamic_cast<QuizzQuestionPopUp_inter*>(&content)) inter->showQuestion(_question);
}

void QuizzQuestionPopUp::tracking() {
    // Ids count from 0 and tracked pages from 1, so id 0 gives "Quizz_1".
    VlemTracker::getInstance().trackPage("Quizz_" + std::to_string(_question.id + 1));
}

void QuizzQuestionPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("txtIndex", txtIndex);
    slots.bind("txtTitle", txtTitle);
    slots.bind("txtQuestion", txtQuestion);
    slots.bind("txtGains", txtGains);
    slots.bind("btnAnswer", btnAnswer);
    slots.bind("btnCancel", btnCancel);
    slots.bind("btnValidate", btnValidate);
    slots.bind("btnTips", btnTips);
}

void QuizzQuestionPopUp_inter::initialize(const QuizzQuestion& question) {
    initialize();
    setIsReady(false);
    showQuestion(question);
    wireAnswers();
    btnTips->addTappedListener({this, &QuizzQuestionPopUp_inter::askTips});
    btnCancel->addTappedListener({this, [] { QuizzMgr::getInstance().giveUp(); }});
    btnValidate->addTappedListener({this, &QuizzQuestionPopUp_inter::validate});
}

void QuizzQuestionPopUp_inter::showQuestion(const QuizzQuestion& question) {
    // Until an answer is picked.
    btnValidate->askDisable();
    // The question holds its quiz weakly. If the quiz is gone, the title is empty and the rest
    // still shows.
    const auto quiz = question.quizzStep.lock();
    txtTitle->setText(quiz ? quiz->title : "");
    txtIndex->setText(question.getStrIndex());
    txtQuestion->setText(question.question);
    txtGains->setText(std::to_string(question.gain));
    for (std::size_t index = 0; index < NB_ANSWERS; ++index) {
        QuizzAnswerButton& button = *btnAnswer[index];
        button.setVisible(index < question.answers.size());
        // The visibility just set serves as the bounds check: with 3 answers, a button at index 3
        // is hidden and `answers[3]` is never read.
        if (button.visible()) button.initialize(static_cast<int>(index), question.answers[index]);
    }
    // Copied, because `askTips` needs it at a later tap, when `question` may no longer exist.
    _tips = question.tips;
    btnTips->setVisible(!_tips.empty());
}

void QuizzQuestionPopUp_inter::wireAnswers() {
    for (const auto& button : btnAnswer) {
        // Relies on `showQuestion` having run, as it decides which buttons are visible.
        if (button->visible()) button->addTappedListener({this, &QuizzQuestionPopUp_inter::selectAnswer});
    }
}

void QuizzQuestionPopUp_inter::selectAnswer(VlemButton& button) {
    // Unselecting comes before selecting, so a second tap on the same answer leaves it selected.
    if (const auto previous = _selected.lock()) previous->unselect();
    // The cast holds because this listener is added to the buttons of `btnAnswer` only.
    _selected = shared(&static_cast<QuizzAnswerButton&>(button));
    button.select();
    btnValidate->askEnable();
}

void QuizzQuestionPopUp_inter::validate() {
    // The lock fails when nothing was picked or the button is gone, and then nothing is sent.
    if (const auto answer = _selected.lock()) QuizzMgr::getInstance().validateQuestion(answer->index());
}

void QuizzQuestionPopUp_inter::askTips() {
    Browser::getInstance().open(_tips);
}

}  // namespace vostrane
