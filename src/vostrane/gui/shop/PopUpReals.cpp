/*
 * Runs the coins popup, whose quiz area is either a button that launches the quiz or a countdown
 * to the next one. Events from the quiz manager and the GUI dispatcher move it between the two,
 * through offerQuiz and updateQuizz. The juggler drives advanceTime, which refreshes the countdown
 * and turns the insert. The device decides which tickets, codes and advertising appear.
 */
#include "vostrane/gui/shop/PopUpReals.h"

#include "ostrel/assets/AssetJugglerMgr.h"
#include "ostrel/system/GUIDispatcher.h"
#include "ostrel/system/UtilsDevice.h"
#include "ostrel/system/VlemTracker.h"
#include "ostrel/utils/UtilsString.h"
#include "vostrane/game/RouteHost.h"
#include "vostrane/gui/notices/AppleWarningContainer.h"
#include "vostrane/gui/quiz/BtnQuizzStates.h"
#include "vostrane/gui/quiz/CodesModule.h"
#include "vostrane/gui/shop/PopUpRealsPub.h"
#include "vostrane/gui/shop/TicketsBuyModule.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

constexpr std::string_view COUNTDOWN_TEXT = "timeTxt";

}  // namespace

void PopUpReals::initializeContent() {
    MyPopup::initializeContent();
    tracking();
}

void PopUpReals::prepareStates(GUIContainer& content) {
    if (auto* inter = dynamic_cast<PopUpReals_inter*>(&content)) inter->prepareStates();
}

void PopUpReals::tracking() {
    VlemTracker::getInstance().trackPage("MoreMoney");
}

void PopUpReals_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("btnQuiz", btnQuiz);
    slots.bind("appleBgContainer", appleBgContainer);
    slots.bind("codesModule", codesModule);
    slots.bind("ticketsModule", ticketsModule);
    slots.bind("mcEncart", mcEncart);
}

void PopUpReals_inter::initialize() {
    MyPopupInteractive::initialize();
    QuizzMgr& quiz = QuizzMgr::getInstance();
    GUIDispatcher::getInstance().addEventListener(GUIGameEvent::NEW_QUIZZ, this, &PopUpReals_inter::onNewQuizz);
    quiz.addEventListener(QuizzMgrEvent::FINISHED, this, &PopUpReals_inter::updateQuizz);
    quiz.addEventListener(QuizzMgrEvent::CLOSE_DIALOG, this, &PopUpReals_inter::onCloseQuizPopUp);
    if (quiz.hasQuizz()) {
        offerQuiz();
    } else {
        updateQuizz();
    }
    fitPlatform();
    // Joined last, so that the first advanceTime finds the quiz area chosen and the insert already
    // set up.
    AssetJugglerMgr::getInstance().mainJuggler().add(*this);
}

void PopUpReals_inter::prepareStates() {
    btnQuiz->prepareLabel(QuizzMgr::getInstance().hasQuizz() ? BtnQuizzStates::LABEL_QUIZZ_ON
                                                             : BtnQuizzStates::LABEL_QUIZZ_OFF);
    // Leaves early on iOS: fitPlatform hides the codes there and never starts the insert, so
    // building them ahead would be wasted.
    if (UtilsDevice::isiOS()) return ticketsModule->prepareLabel(TicketsModuleContainer::LABEL_IOS);
    codesModule->prepareStates();
    mcEncart->prepareRotation();
}

// iOS allows neither promotional codes nor their advertising.
void PopUpReals_inter::fitPlatform() {
    if (UtilsDevice::isiOS()) {
        ticketsModule->switchLabel(TicketsModuleContainer::LABEL_IOS);
        codesModule->setVisible(false);
    } else {
        ticketsModule->switchLabel(TicketsModuleContainer::LABEL_ANDROID);
        codesModule->initialize();
        mcEncart->startRotation();
    }
    appleBgContainer->initialize();
    // Must follow the switch above, since label() returns the current state; earlier, it would
    // initialise the state about to be replaced.
    ticketsModule->label()->initialize();
}

void PopUpReals_inter::advanceTime(double seconds) {
    if (_isCountingDown) updateCountdown();
    // Called on iOS too, where it does nothing because the rotation was never started.
    mcEncart->advance(seconds);
}

void PopUpReals_inter::offerQuiz() {
    // Stops advanceTime from writing countdown text into the label that now holds the quiz button.
    _isCountingDown = false;
    btnQuiz->switchLabel(BtnQuizzStates::LABEL_QUIZZ_ON);
    // The button belongs to the state just switched to, so it can be looked up only after
    // switchLabel.
    btnQuiz->label()->child<VlemButton>("btn")->addTappedListener({this, &PopUpReals_inter::quizClicked});
    QuizzMgr::getInstance().prepareLaunch();
}

void PopUpReals_inter::destroy() {
    QuizzMgr::getInstance().dropPrepared();
    MyPopupInteractive::destroy();
}

void PopUpReals_inter::quizClicked() {
    // Undone by onCloseQuizPopUp when the quiz's dialog closes.
    setIsReady(false);
    RouteHost::getInstance().launchQuizz();
}

void PopUpReals_inter::onCloseQuizPopUp() {
    setIsReady(true);
    // A quiz given up is on offer again.
    QuizzMgr::getInstance().prepareLaunch();
}

void PopUpReals_inter::onNewQuizz() {
    // An announcement without an available quiz leaves the countdown as it is.
    if (QuizzMgr::getInstance().hasQuizz()) offerQuiz();
}

void PopUpReals_inter::updateQuizz() {
    btnQuiz->switchLabel(BtnQuizzStates::LABEL_QUIZZ_OFF);
    // Shows when the date is already past; the pooled text would otherwise show an earlier countdown.
    btnQuiz->label()->setChildText(COUNTDOWN_TEXT, localise("IDS_QUIZ_SOON"));
    // Forces the next update to write. If 40 seconds were shown before and 40 still remain, the
    // placeholder set above would otherwise stay until 39.
    _lastOffset.reset();
    updateCountdown();
}

// Reads the date afresh on each call and writes only when the whole second changes. With 65
// seconds left, the first frame writes the text, later frames skip it, and the next write comes at
// 64.
void PopUpReals_inter::updateCountdown() {
    const ServerTime next = QuizzMgr::getInstance().getDateNextQuizz();
    const int remaining = difference(next, MyProfile::getInstance().getDayTime());
    // Zero seconds left still counts; at -1 the flag falls and advanceTime stops calling here.
    // Neither branch below then writes, so the last text stays. A date of 0 means that no further
    // quiz is planned.
    _isCountingDown = next != 0 && remaining >= 0;
    if (next == 0) {
        btnQuiz->label()->setChildText(COUNTDOWN_TEXT, localise("IDS_QUIZ_NO_MORE"));
    } else if (_isCountingDown && remaining != _lastOffset) {
        _lastOffset = remaining;
        btnQuiz->label()->setChildText(COUNTDOWN_TEXT, UtilsString::durationToString(remaining, "dhms", "jhms", "  "));
    }
}

}  // namespace vostrane
