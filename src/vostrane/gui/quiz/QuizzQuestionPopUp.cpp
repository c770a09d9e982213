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

void QuizzQuestionPopUp::tracking() {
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
    btnValidate->askDisable();

    const auto quiz = question.quizzStep.lock();
    txtTitle->setText(quiz ? quiz->title : "");
    txtIndex->setText(question.getStrIndex());
    txtQuestion->setText(question.question);
    txtGains->setText(std::to_string(question.gain));
    offerAnswers(question.answers);

    _tips = question.tips;
    btnTips->setVisible(!_tips.empty());
    btnTips->addTappedListener({this, &QuizzQuestionPopUp_inter::askTips});
    btnCancel->addTappedListener({this, [] { QuizzMgr::getInstance().giveUp(); }});
    btnValidate->addTappedListener({this, &QuizzQuestionPopUp_inter::validate});
}

void QuizzQuestionPopUp_inter::offerAnswers(const std::vector<std::string>& answers) {
    for (std::size_t index = 0; index < NB_ANSWERS; ++index) {
        QuizzAnswerButton& button = *btnAnswer[index];
        button.setVisible(index < answers.size());
        if (!button.visible()) continue;
        button.initialize(static_cast<int>(index), answers[index]);
        button.addTappedListener({this, &QuizzQuestionPopUp_inter::selectAnswer});
    }
}

void QuizzQuestionPopUp_inter::selectAnswer(VlemButton& button) {
    if (const auto previous = _selected.lock()) previous->unselect();
    _selected = shared(&static_cast<QuizzAnswerButton&>(button));
    button.select();
    btnValidate->askEnable();
}

void QuizzQuestionPopUp_inter::validate() {
    if (const auto answer = _selected.lock()) QuizzMgr::getInstance().validateQuestion(answer->index());
}

void QuizzQuestionPopUp_inter::askTips() {
    Browser::getInstance().open(_tips);
}

}  // namespace vostrane
