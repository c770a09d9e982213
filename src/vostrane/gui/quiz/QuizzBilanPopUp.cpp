/*
 * Takes the end of a quiz from a loading state to its result. Opening asks the quiz manager to
 * check the answers, and `showBilan` switches to the content once it is called. Between the two,
 * the inner popup is marked as not ready. `prepareResult` builds the content ahead, with the
 * questions alone.
 */
#include "vostrane/gui/quiz/QuizzBilanPopUp.h"

#include "ostrel/system/VlemTracker.h"
#include "vostrane/gui/quiz/QuizzBilanPopUpInterSContent.h"
#include "vostrane/meta/QuizzMgr.h"

namespace vostrane {

void QuizzBilanPopUp::initializeContent() {
    tracking();
    labelAs<QuizzBilanPopUp_inter>()->initialize(_quiz);
}

void QuizzBilanPopUp::prepareStates(GUIContainer& content) {
    if (auto* inter = dynamic_cast<QuizzBilanPopUp_inter*>(&content)) inter->prepareResult(*_quiz);
}

void QuizzBilanPopUp::tracking() {
    VlemTracker::getInstance().trackPage("Quizz_Bilan");
}

void QuizzBilanPopUp::showBilan() {
    if (const auto inter = std::dynamic_pointer_cast<QuizzBilanPopUp_inter>(label())) inter->showBilan();
}

void QuizzBilanPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("states", states);
}

void QuizzBilanPopUp_inter::initialize(std::shared_ptr<const QuizzStep> quiz) {
    initialize();
    setIsReady(false);
    // Kept before the check is asked for, because `showBilan` does nothing while `_quiz` is null.
    _quiz = std::move(quiz);
    states->switchLabel(QuizzBilanPopUp_inter_states::LABEL_LOADING);
    QuizzMgr::getInstance().askCheck();
}

void QuizzBilanPopUp_inter::prepareResult(const QuizzStep& quiz) {
    // As `initialize` will, first: a switch drops the state built ahead.
    states->switchLabel(QuizzBilanPopUp_inter_states::LABEL_LOADING);
    states->prepareLabel(QuizzBilanPopUp_inter_states::LABEL_CONTENT);
    if (const auto result = std::dynamic_pointer_cast<QuizzBilanPopUpInterSContent>(states->preparedLabel())) {
        result->showQuestions(quiz);
    }
}

void QuizzBilanPopUp_inter::showBilan() {
    if (!_quiz) return;
    setIsReady(true);
    states->switchLabel(QuizzBilanPopUp_inter_states::LABEL_CONTENT);
    // Fills the content in full, as a state built ahead holds the questions but neither verdicts,
    // total nor listeners.
    states->labelAs<QuizzBilanPopUpInterSContent>()->initialize(*_quiz);
}

}  // namespace vostrane
