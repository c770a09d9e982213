/*
 * Fills the result of a quiz in two passes: `showQuestions` writes what is known before the
 * verdict, and `initialize` repeats it, then adds the verdicts and the total. The rows are fixed
 * slots, and those without a question are hidden. Both buttons lead to `end`, which tells the quiz
 * manager whether to publish.
 */
#include "vostrane/gui/quiz/QuizzBilanPopUpInterSContent.h"

#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/meta/QuizzMgr.h"

namespace vostrane {

void QuizzBilanPopUp_inter_Content_QuestionGain::show(bool isCorrect, int gain) {
    // The switch comes first, so that the text goes into the state that stays on show.
    switchLabel(isCorrect ? LABEL_VALID : LABEL_ERROR);
    label()->setChildText("txtGain", std::to_string(isCorrect ? gain : 0));
}

void QuizzBilanPopUpInterSContent::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("txtTitle", txtTitle);
    slots.bind("txtQuestion", txtQuestion);
    slots.bind("txtAnswer", txtAnswer);
    slots.bind("gain", gain);
    slots.bind("totalGain", totalGain);
    slots.bind("btnOk", btnOk);
    slots.bind("btnPublish", btnPublish);
}

void QuizzBilanPopUpInterSContent::initialize(const QuizzStep& quiz) {
    btnOk->addTappedListener({this, &QuizzBilanPopUpInterSContent::btnOkClicked});
    btnPublish->addTappedListener({this, &QuizzBilanPopUpInterSContent::btnPublishClicked});
    showQuestions(quiz);
    // The bound covers both the slots and the questions, since `showVerdict` indexes both
    // unchecked. With 3 questions and 5 rows, rows 0 to 2 would get a verdict.
    for (std::size_t row = 0; row < std::min(NB_ROWS, quiz.steps.size()); ++row) showVerdict(quiz, row);

    const int total = quiz.getGains();
    if (total > 0) SoundMgrVostrane::play(SoundMgrVostrane::SND_GAIN_COINS);
    totalGain->setText(std::to_string(total));
}

void QuizzBilanPopUpInterSContent::showQuestions(const QuizzStep& quiz) {
    txtTitle->setText(quiz.title);
    for (std::size_t row = 0; row < NB_ROWS; ++row) {
        const bool isUsed = row < quiz.steps.size();
        txtQuestion[row]->setVisible(isUsed);
        txtAnswer[row]->setVisible(isUsed);
        gain[row]->setVisible(isUsed);
        if (isUsed) txtQuestion[row]->setText(quiz.steps[row].question);
    }
}

void QuizzBilanPopUpInterSContent::showVerdict(const QuizzStep& quiz, std::size_t row) {
    const QuizzQuestion& question = quiz.steps[row];
    // The cast turns a negative index such as -1 into a huge number, so the one comparison below
    // catches it along with indices that are too large, and the text stays empty.
    const auto right = static_cast<std::size_t>(quiz.correctAnswer(row));
    txtAnswer[row]->setText(right < question.answers.size() ? question.answers[right] : "");
    gain[row]->show(quiz.isCorrect(row), question.gain);
}

void QuizzBilanPopUpInterSContent::end(bool publish) {
    // The listeners go first, so that a second tap cannot end the quiz twice.
    btnOk->removeTappedListener();
    btnPublish->removeTappedListener();
    QuizzMgr::getInstance().end(publish);
}

}  // namespace vostrane
