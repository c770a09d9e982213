/*
 * Leads a quiz from launch to result, with the number of `_answers` as the index of the next
 * question to show. Each answer opens the next popup through the host, which is also told what to
 * build ahead. Once all are given, the result popup opens, and `askCheck` brings the server's
 * verdict and pays. `_isDisplayed` marks a running flow, during which a quiz arriving from the
 * server is ignored; `end` and `giveUp` clear it.
 */
#include "vostrane/meta/QuizzMgr.h"

#include "ostrel/system/GUIDispatcher.h"
#include "ostrel/system/VlemTracker.h"
#include "vostrane/model/DataFiles.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace vostrane {
namespace {

constexpr std::string_view ANALYTICS_CATEGORY = "Quiz";

void reportMalformed(std::string_view method, std::string_view fault) {
    log::warning("QuizzMgr::{}::{}", method, fault);
    MyProfile::getInstance().host().addPopUpNetworkError();
}

}  // namespace

void QuizzMgr::initialize(std::shared_ptr<QuizzStep> quiz, ServerTime dateNextQuizz) {
    if (quiz) _current = std::move(quiz);
    _dateNextQuizz = dateNextQuizz;
}

void QuizzMgr::initializeCheatMode(std::shared_ptr<QuizzStep> quiz) {
    // Saved once: a second cheat quiz before the flow ends must not replace the saved real quiz
    // with the first cheat quiz.
    if (!_saved) _saved = _current;
    initialize(std::move(quiz), _dateNextQuizz);
    _isCheatMode = true;
}

void QuizzMgr::leaveCheatMode() {
    // Cheat mode may also be started by `launchQuizz` alone; nothing is saved then, and the
    // current quiz stays.
    if (_saved) _current = std::exchange(_saved, nullptr);
    _isCheatMode = false;
}

bool QuizzMgr::isCurrentQuizzValidated() const {
    return hasExistingQuizz() && MyProfile::getInstance().records().hasQuizz(_current->id);
}

std::optional<std::string> QuizzMgr::getCurrentQuizId() const {
    return hasExistingQuizz() ? std::optional(_current->id) : std::nullopt;
}

void QuizzMgr::launchQuizz(bool cheatMode) {
    if (!hasExistingQuizz()) {
        dispatchEvent(QuizzMgrEvent(QuizzMgrEvent::CLOSE_DIALOG));
        return;
    }
    _isCheatMode = cheatMode;
    _isDisplayed = true;
    VlemTracker::getInstance().trackPage("Quizz");
    VlemTracker::getInstance().trackEvent(ANALYTICS_CATEGORY, "Try", _current->id);
    // Cleared before the first popup, because the number of answers selects the question.
    _answers.clear();
    showNextPopUp();
}

void QuizzMgr::prepareLaunch() {
    if (hasQuizz() && !_isDisplayed && !_current->steps.empty()) {
        MetaHost::getInstance().prepareQuizzQuestion(_current->steps.front());
    }
}

void QuizzMgr::dropPrepared() {
    // In a running flow the prepared popup is the next one to be shown, so it is kept.
    if (!_isDisplayed) MetaHost::getInstance().dropPreparedQuizz();
}

void QuizzMgr::validateQuestion(int answer) {
    // Answers outside a flow or beyond the last question are dropped: with three questions, a
    // fourth answer changes nothing.
    if (!_isDisplayed || _answers.size() >= _current->steps.size()) return;
    _answers.push_back(answer);
    showNextPopUp();
}

// With three questions and one answer given, question index 1 opens and index 2 is prepared. After
// two answers index 2 opens and the result is prepared; after three the result opens.
void QuizzMgr::showNextPopUp() {
    if (_answers.size() < _current->steps.size()) {
        _view = MetaHost::getInstance().openQuizzQuestion(_current->steps[_answers.size()]);
        // While the player reads this one.
        if (_answers.size() + 1 < _current->steps.size()) {
            MetaHost::getInstance().prepareQuizzQuestion(_current->steps[_answers.size() + 1]);
        } else {
            MetaHost::getInstance().prepareQuizzBilan(_current);
        }
    } else {
        _current->setAnswers(_answers);
        _view = MetaHost::getInstance().openQuizzBilan(_current);
    }
}

void QuizzMgr::askCheck() {
    // The quiz and its right to pay are captured now, since the flow may end, and `_current` and
    // the mode change, before the reply comes.
    const auto onAnswer = [this, quiz = _current, pays = !_isCheatMode](const Value& corrects) {
        onChecked(*quiz, pays, corrects);
    };
    RemoteClient::getInstance().call(RemoteClientMethods::QUIZ_ANSWERS,
                                     Value::map({{"answers", Value::listOf(_current->answers)}, {"id", _current->id}}),
                                     {this, onAnswer}, {}, true);
}

void QuizzMgr::onChecked(QuizzStep& quiz, bool pays, const Value& corrects) {
    if (!corrects.isList()) {
        reportMalformed("onChecked", "the correct answers are not a list");
        return;
    }
    std::vector<int> indexes;
    std::ranges::transform(corrects.asList(), std::back_inserter(indexes), &Value::toInt);
    // The correct answers are stored before the gains, the perfect flag and the count of valid
    // answers are read from the quiz.
    quiz.setCorrects(std::move(indexes));

    if (pays) MyProfile::getInstance().gainQuizz(quiz.id, quiz.getGains(), quiz.isPerfect());
    _view.showBilan();
    VlemTracker::getInstance().trackEvent(ANALYTICS_CATEGORY, "Valid", quiz.id, quiz.getNbValidAnswers());
    if (quiz.isPerfect()) VlemTracker::getInstance().trackEvent(ANALYTICS_CATEGORY, "Perfect", quiz.id);
}

void QuizzMgr::end(bool publish) {
    _isDisplayed = false;
    MetaHost::getInstance().dropPreparedQuizz();
    std::exchange(_view, {}).close();
    dispatchEvent(QuizzMgrEvent(QuizzMgrEvent::CLOSE_DIALOG));
    dispatchEvent(QuizzMgrEvent(QuizzMgrEvent::FINISHED));
    if (publish) MetaHost::getInstance().publishQuiz();
    // Comes last, so listeners to the events above and the publishing still find the quiz that was
    // played as the current one.
    leaveCheatMode();
}

// Unlike `end`, it sends no FINISHED event and publishes nothing, and it throws away the answers.
void QuizzMgr::giveUp() {
    _isDisplayed = false;
    MetaHost::getInstance().dropPreparedQuizz();
    dispatchEvent(QuizzMgrEvent(QuizzMgrEvent::CLOSE_DIALOG));
    std::exchange(_view, {}).close();
    _answers.clear();
    leaveCheatMode();
}

void QuizzMgr::askUpdate() {
    // The date only has to be other than 0; it is not compared with the clock here.
    if (hasQuizz() || _dateNextQuizz == 0 || _isDisplayed) return;
    RemoteClient::getInstance().call(RemoteClientMethods::GET_QUIZ, {}, {this, &QuizzMgr::onNewQuizz});
}

void QuizzMgr::onNewQuizz(const Value& answer) {
    // A flow may have started since the request, and a new quiz under it would no longer match the
    // answers already given.
    if (_isDisplayed) return;
    try {
        // Both arguments are evaluated before `initialize` runs, so an error in parsing leaves the
        // current quiz and date as they were.
        initialize(QuizzStep::parse(requireMap(answer, "the new quiz")["current"].toText()), answer["next"].toInt());
    } catch (const Error& error) {
        reportMalformed("onNewQuizz", error.what());
        return;
    }
    GUIDispatcher::getInstance().dispatchEvent(GUIGameEvent(GUIGameEvent::NEW_QUIZZ));
}

}  // namespace vostrane
